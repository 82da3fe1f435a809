#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "container/index/sample_index.h"
#include "container/media_stream_info.h"
#include "container/stream/stream_entry.h"

namespace vyr {

class PzcMp4MediaStreamInfo final : public PzcMediaStreamInfo {
 public:
  // One entry per file, at least one.
  explicit PzcMp4MediaStreamInfo(std::vector<QnpStreamEntry> entries);

  uint32_t GetFileCount() const override { return static_cast<uint32_t>(m_entries.size()); }
  std::optional<PzcLocationEntry> GetFileLocation(uint32_t ordinal) const override;
  std::unique_ptr<PzcDescriptor> GetDescriptor(uint32_t ordinal) const override;
  uint32_t GetConstantSampleDelta(uint32_t ordinal) const override;

  uint32_t GetTimeScale() const override { return m_entries.front().Media().TimeScale(); }
  FourCC GetHandlerType() const override { return m_entries.front().Media().HandlerType(); }
  uint32_t GetTrackId() const override { return m_entries.front().track->Header().trackId; }
  uint32_t GetDuration() const override;
  uint64_t GetSampleCount() const override;

  uint32_t GetMaxSampleSize() const override;
  uint64_t GetTotalSampleBytes() const override;
  uint64_t GetSampleRecordCount() const override;

  std::optional<PzcSampleRecord> GetSampleByIndex(uint64_t recordIndex) const override;
  std::optional<PzcSampleRecord> GetSampleByNumber(uint64_t sample) const override;
  std::optional<PzcSampleRecord> GetSampleByTime(int32_t time) const override;

 private:
  // A file's index and what the files before it add up to.
  struct IndexedFile {
    std::unique_ptr<const PzcBaseMediaStreamInfo> index;
    uint32_t ordinal;
    int64_t timeBase;
    uint64_t sampleBase;
    uint64_t recordBase;

    // One of its records, counted over the whole recording.
    PzcSampleRecord InRecording(PzcSampleRecord record) const;
  };

  const std::vector<IndexedFile>& IndexedFiles() const;
  std::vector<IndexedFile> BuildIndexes() const;

  std::vector<QnpStreamEntry> m_entries;
  mutable std::optional<std::vector<IndexedFile>> m_indexedFiles;
};

}  // namespace vyr
