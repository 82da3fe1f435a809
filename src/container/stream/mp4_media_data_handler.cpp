#include "container/stream/mp4_media_data_handler.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vyr {
namespace {

struct ByteRange {
  uint64_t offset;
  uint64_t size;
};

// The bytes of those samples of a record that lie in [first, end); it holds `first`.
ByteRange PartOf(const PzcSampleRecord& record, uint64_t first, uint64_t end) {
  const uint64_t bytesPerSample = record.size / record.sampleCount;
  const uint64_t recordEnd = record.firstSample + record.sampleCount;
  const uint64_t before = bytesPerSample * (first - record.firstSample);
  const uint64_t after = bytesPerSample * (recordEnd - std::min(end, recordEnd));
  return {.offset = record.offset + before, .size = record.size - before - after};
}

}  // namespace

PzcMp4MediaDataHandler::PzcMp4MediaDataHandler(std::unique_ptr<const PzcMediaStreamInfo> stream,
                                               bool openAll)
    : m_stream(std::move(stream)), m_files(m_stream->GetFileCount()) {
  if (openAll) OpenAllFiles();
}

void PzcMp4MediaDataHandler::OpenAllFiles() {
  for (uint32_t ordinal = 0; ordinal < m_files.size(); ++ordinal) File(ordinal);
}

PzcDataHandler* PzcMp4MediaDataHandler::File(uint32_t ordinal) {
  std::optional<PzcDataHandler>& file = m_files[ordinal];
  if (!file) file = PzcDataHandler::Open(m_stream->GetFileLocation(ordinal)->path.GetWideString());
  return file ? &*file : nullptr;
}

std::optional<uint32_t> PzcMp4MediaDataHandler::ReadSamples(uint64_t first, uint32_t count,
                                                            std::span<uint8_t> buffer) {
  const uint64_t sampleCount = m_stream->GetSampleCount();
  if (buffer.empty() || count == 0 || first >= sampleCount) return std::nullopt;
  const uint64_t end = std::min(first + count, sampleCount);
  const uint64_t capacity = std::min<uint64_t>(buffer.size(), std::numeric_limits<uint32_t>::max());

  uint64_t copied = 0;
  for (uint64_t sample = first; sample < end;) {
    const auto record = m_stream->GetSampleByNumber(sample);
    if (!record) return std::nullopt;
    const ByteRange part = PartOf(*record, sample, end);
    if (part.size > capacity - copied) return std::nullopt;
    PzcDataHandler* file = File(record->fileIndex);
    if (!file || !file->Read(part.offset, buffer.subspan(copied, part.size))) return std::nullopt;
    copied += part.size;
    sample = record->firstSample + record->sampleCount;
  }
  return static_cast<uint32_t>(copied);
}

std::optional<uint32_t> PzcMp4MediaDataHandler::ReadSample(uint64_t recordIndex,
                                                           std::span<uint8_t> buffer) {
  const auto record = m_stream->GetSampleByIndex(recordIndex);
  if (!record) return std::nullopt;
  return ReadSamples(record->firstSample, record->sampleCount, buffer);
}

}  // namespace vyr
