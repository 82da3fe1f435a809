#include "container/stream/mp4_media_stream_info.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vyr {

PzcMp4MediaStreamInfo::PzcMp4MediaStreamInfo(std::vector<QnpStreamEntry> entries)
    : m_entries(std::move(entries)) {}

std::optional<PzcLocationEntry> PzcMp4MediaStreamInfo::GetFileLocation(uint32_t ordinal) const {
  if (ordinal >= m_entries.size()) return std::nullopt;
  return m_entries[ordinal].location;
}

std::unique_ptr<PzcDescriptor> PzcMp4MediaStreamInfo::GetDescriptor(uint32_t ordinal) const {
  if (ordinal >= m_entries.size()) return nullptr;
  return m_entries[ordinal].descriptorFactory->MakeDescriptor();
}

uint32_t PzcMp4MediaStreamInfo::GetConstantSampleDelta(uint32_t ordinal) const {
  if (ordinal >= m_entries.size()) return 0;
  const auto& runs = m_entries[ordinal].Media().Tables().timeToSample;
  if (!runs || runs->empty()) return 0;
  const uint32_t delta = runs->front().delta;
  const auto shared = [delta](const TimeToSample& run) { return run.delta == delta; };
  return std::ranges::all_of(*runs, shared) ? delta : 0;
}

uint32_t PzcMp4MediaStreamInfo::GetDuration() const {
  uint32_t duration = 0;
  for (const QnpStreamEntry& entry : m_entries) duration += entry.Media().Duration();
  return duration;
}

uint64_t PzcMp4MediaStreamInfo::GetSampleCount() const {
  uint64_t count = 0;
  for (const QnpStreamEntry& entry : m_entries) count += entry.Media().GetSampleCount();
  return count;
}

uint32_t PzcMp4MediaStreamInfo::GetMaxSampleSize() const {
  uint64_t size = 0;
  for (const IndexedFile& file : IndexedFiles()) size = std::max(size, file.index->LargestSize());
  return static_cast<uint32_t>(std::min<uint64_t>(size, std::numeric_limits<uint32_t>::max()));
}

uint64_t PzcMp4MediaStreamInfo::GetTotalSampleBytes() const {
  uint64_t bytes = 0;
  for (const IndexedFile& file : IndexedFiles()) bytes += file.index->TotalBytes();
  return bytes;
}

uint64_t PzcMp4MediaStreamInfo::GetSampleRecordCount() const {
  const auto& files = IndexedFiles();
  return files.empty() ? 0 : files.back().recordBase + files.back().index->Records().size();
}

std::optional<PzcSampleRecord> PzcMp4MediaStreamInfo::GetSampleByIndex(uint64_t recordIndex) const {
  for (const IndexedFile& file : IndexedFiles()) {
    const auto records = file.index->Records();
    const uint64_t inFile = recordIndex - file.recordBase;
    if (inFile < records.size()) return file.InRecording(records[inFile]);
  }
  return std::nullopt;
}

std::optional<PzcSampleRecord> PzcMp4MediaStreamInfo::GetSampleByNumber(uint64_t sample) const {
  for (const IndexedFile& file : IndexedFiles()) {
    const PzcSampleRecord* record = file.index->FindByNumber(sample - file.sampleBase);
    if (record) return file.InRecording(*record);
  }
  return std::nullopt;
}

std::optional<PzcSampleRecord> PzcMp4MediaStreamInfo::GetSampleByTime(int32_t time) const {
  for (const IndexedFile& file : IndexedFiles()) {
    const PzcSampleRecord* record = file.index->FindByTime(time - file.timeBase);
    if (record) return file.InRecording(*record);
  }
  return std::nullopt;
}

PzcSampleRecord PzcMp4MediaStreamInfo::IndexedFile::InRecording(PzcSampleRecord record) const {
  record.decodeTime += timeBase;
  record.compositionTime += timeBase;
  record.fileIndex = ordinal;
  record.firstSample += sampleBase;
  record.recordIndex += recordBase;
  return record;
}

const std::vector<PzcMp4MediaStreamInfo::IndexedFile>& PzcMp4MediaStreamInfo::IndexedFiles() const {
  if (!m_indexedFiles) m_indexedFiles = BuildIndexes();
  return *m_indexedFiles;
}

std::vector<PzcMp4MediaStreamInfo::IndexedFile> PzcMp4MediaStreamInfo::BuildIndexes() const {
  std::vector<IndexedFile> files;
  int64_t time = 0;
  uint64_t samples = 0;
  uint64_t records = 0;
  for (uint32_t ordinal = 0; ordinal < m_entries.size(); ++ordinal) {
    const QnpStreamEntry& entry = m_entries[ordinal];
    auto built = MakeSampleIndex(entry.Media(), entry.track->EditList().get(), entry.fileSize);
    if (!built) continue;
    files.push_back({std::move(built), ordinal, time, samples, records});
    const PzcBaseMediaStreamInfo& index = *files.back().index;
    time += index.Duration();
    samples += index.SampleSpan();
    records += index.Records().size();
  }
  return files;
}

}  // namespace vyr
