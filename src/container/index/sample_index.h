#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "container/boxes/edit_list_box.h"
#include "container/boxes/media_box.h"
#include "container/sample_record.h"

namespace vyr {

// The sample tables of one track in one file, turned into a list of records in decode order.
// Building never fails: where the tables stop making sense, the list ends.
class PzcBaseMediaStreamInfo {
 public:
  virtual ~PzcBaseMediaStreamInfo() = default;

  // Builds the list. `fileSize` bounds what the tables can claim; `editList` may be null.
  void Init(const PzcMediaBox& media, uint64_t fileSize);
  void InitWithEditList(const PzcMediaBox& media, const PzcEditListBox* editList,
                        uint64_t fileSize);

  std::span<const PzcSampleRecord> Records() const { return m_records; }
  uint32_t Duration() const { return m_duration; }
  uint64_t TotalBytes() const { return m_totalBytes; }
  // Readers size their buffers by this, so a record larger than the whole file does not count.
  uint64_t LargestSize() const { return m_largestSize; }
  // The number of samples that the records cover.
  uint64_t SampleSpan() const;

  // Null when no record holds it.
  const PzcSampleRecord* FindByNumber(uint64_t sample) const;
  const PzcSampleRecord* FindByTime(int64_t decodeTime) const;

 protected:
  // Called only for a track that has 'stts', 'stsc' and 'stsz'.
  virtual void BuildIndex(const PzcMediaBox& media) = 0;

  // The track's sample count, cut to what the file can hold.
  uint32_t BackedSampleCount(const PzcMediaBox& media) const;
  int32_t FirstMediaTime() const { return m_firstMediaTime; }

  void Reserve(size_t records) { m_records.reserve(records); }
  void AppendRecord(PzcSampleRecord record);
  void SetOneRecordPerSample() { m_oneRecordPerSample = true; }

 private:
  void SetMedia(const PzcMediaBox& media) { m_duration = media.Duration(); }

  std::vector<PzcSampleRecord> m_records;
  uint64_t m_fileSize = 0;
  uint64_t m_totalBytes = 0;
  uint64_t m_largestSize = 0;
  uint32_t m_duration = 0;
  int32_t m_firstMediaTime = 0;
  bool m_oneRecordPerSample = false;
};

// Timecode and timed metadata: a record per sample, presented when it is decoded.
class PzcConstantSampleStreamInfo : public PzcBaseMediaStreamInfo {
 protected:
  void BuildIndex(const PzcMediaBox& media) override { IndexEverySample(media, {}); }
  void IndexEverySample(const PzcMediaBox& media, std::span<const CompositionOffset> offsets);
};

// Video: the same with composition offsets, shifted by the start of the edit list.
class PzcVideoStreamInfo final : public PzcConstantSampleStreamInfo {
  void BuildIndex(const PzcMediaBox& media) override {
    IndexEverySample(media, media.Tables().compositionOffsets);
  }
};

// AAC: a record per access unit, numbered and timed from the first one after the priming.
class PzcAACSoundStreamInfo final : public PzcBaseMediaStreamInfo {
  void BuildIndex(const PzcMediaBox& media) override;
};

// PCM: a record per chunk.
class PzcPCMSoundStreamInfo final : public PzcBaseMediaStreamInfo {
  void BuildIndex(const PzcMediaBox& media) override;
};

// The index that suits the track; null for a kind of track that has none.
std::unique_ptr<const PzcBaseMediaStreamInfo> MakeSampleIndex(const PzcMediaBox& media,
                                                              const PzcEditListBox* editList,
                                                              uint64_t fileSize);

}  // namespace vyr
