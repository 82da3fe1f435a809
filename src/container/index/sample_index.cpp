#include "container/index/sample_index.h"

#include <algorithm>

#include "container/codes.h"

namespace vyr {
namespace {

// With a constant sample size a few bytes of table can claim a record for every byte of the file,
// and so an index many times its size. The limit grows with the file, so that no footage meets it:
// between two samples of any track a camera writes far more than a kilobyte of pictures. Below
// that a small file may still claim many records, but never an index of more than a few times
// its own size.
uint64_t MostConstantSizeRecords(uint64_t fileSize) {
  constexpr uint64_t kInAnyFile = uint64_t{1} << 22;  // 19 hours at 60 frames a second
  constexpr uint64_t kFileBytesPerRecord = 1024;
  constexpr uint64_t kLeastFileBytesPerRecord = 16;
  return std::max(fileSize / kFileBytesPerRecord,
                  std::min(kInAnyFile, fileSize / kLeastFileBytesPerRecord));
}

// Finds the record whose range [start, start + length) holds `value`. Bisects, and falls back to a
// scan because damaged tables can put the ranges out of order.
template <typename Value, typename Length>
const PzcSampleRecord* FindRecord(std::span<const PzcSampleRecord> records, Value value,
                                  Value PzcSampleRecord::*start, Length PzcSampleRecord::*length) {
  const auto holds = [&](const PzcSampleRecord& record) {
    return value >= record.*start && value - record.*start < record.*length;
  };
  for (auto range = records; !range.empty();) {
    const size_t middle = range.size() / 2;
    if (holds(range[middle])) return &range[middle];
    range = value < range[middle].*start ? range.first(middle) : range.subspan(middle + 1);
  }
  const auto found = std::ranges::find_if(records, holds);
  return found == records.end() ? nullptr : &*found;
}

std::unique_ptr<PzcBaseMediaStreamInfo> ChooseIndex(const PzcMediaBox& media) {
  if (const auto sound = media.GetSampleDescriptionAs<tagPZC_STSD_S>(1)) {
    if (sound->format == kAacFormat) return std::make_unique<PzcAACSoundStreamInfo>();
    return std::make_unique<PzcPCMSoundStreamInfo>();
  }
  switch (media.HandlerType()) {
    case kVideoHandler:
      return std::make_unique<PzcVideoStreamInfo>();
    case kTimecodeHandler:
    case kMetadataHandler:
      return std::make_unique<PzcConstantSampleStreamInfo>();
    default:
      return nullptr;
  }
}

}  // namespace

void PzcBaseMediaStreamInfo::Init(const PzcMediaBox& media, uint64_t fileSize) {
  SetMedia(media);
  m_fileSize = fileSize;
  const SampleTables& tables = media.Tables();
  if (tables.timeToSample && tables.sampleToChunk && tables.sampleSizes) BuildIndex(media);
}

void PzcBaseMediaStreamInfo::InitWithEditList(const PzcMediaBox& media,
                                              const PzcEditListBox* editList, uint64_t fileSize) {
  m_firstMediaTime = editList ? editList->FirstMediaTime() : 0;
  Init(media, fileSize);
}

uint32_t PzcBaseMediaStreamInfo::BackedSampleCount(const PzcMediaBox& media) const {
  const SampleSizes& table = *media.Tables().sampleSizes;
  if (table.constantSize == 0) return table.count;
  return static_cast<uint32_t>(std::min({uint64_t{table.count}, m_fileSize / table.constantSize,
                                         MostConstantSizeRecords(m_fileSize)}));
}

void PzcBaseMediaStreamInfo::AppendRecord(PzcSampleRecord record) {
  record.recordIndex = m_records.size();
  m_totalBytes += record.size;
  if (record.size <= m_fileSize) m_largestSize = std::max(m_largestSize, record.size);
  m_records.push_back(record);
}

uint64_t PzcBaseMediaStreamInfo::SampleSpan() const {
  return m_records.empty() ? 0 : m_records.back().firstSample + m_records.back().sampleCount;
}

const PzcSampleRecord* PzcBaseMediaStreamInfo::FindByNumber(uint64_t sample) const {
  if (sample >= SampleSpan()) return nullptr;
  if (m_oneRecordPerSample) return &m_records[sample];
  return FindRecord(m_records, sample, &PzcSampleRecord::firstSample,
                    &PzcSampleRecord::sampleCount);
}

const PzcSampleRecord* PzcBaseMediaStreamInfo::FindByTime(int64_t decodeTime) const {
  if (decodeTime < 0 || decodeTime >= m_duration) return nullptr;
  return FindRecord(m_records, decodeTime, &PzcSampleRecord::decodeTime,
                    &PzcSampleRecord::duration);
}

std::unique_ptr<const PzcBaseMediaStreamInfo> MakeSampleIndex(const PzcMediaBox& media,
                                                              const PzcEditListBox* editList,
                                                              uint64_t fileSize) {
  auto index = ChooseIndex(media);
  if (index) index->InitWithEditList(media, editList, fileSize);
  return index;
}

}  // namespace vyr
