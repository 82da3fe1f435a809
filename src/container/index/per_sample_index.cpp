/*
 * Builds an index with one record per sample by moving cursors over the time, composition, chunk
 * and sync tables in step. The cursors keep their place between calls, so samples must be visited
 * in order from 0 without gaps. The list ends at the backed sample count, at the track's duration
 * or where the time table gives out.
 */
#include <optional>
#include <utility>

#include "container/index/sample_index.h"
#include "container/index/table_cursors.h"

namespace vyr {
namespace {

// Answers the file offsets of samples 0, 1, 2, ...; a sample that no chunk holds is at 0.
class OffsetCursor {
 public:
  explicit OffsetCursor(const PzcMediaBox& media) : m_media(media), m_chunks(media.Tables()) {}

  // Samples of a chunk lie back to back, so the table is consulted once per chunk: one at 1000
  // with sizes 300 and 200 gives 1000, then 1300.
  uint64_t Next(uint32_t sample, uint64_t size) {
    if (m_leftInChunk == 0) {
      const ChunkPosition place = m_media.SampleToChunk(sample, m_run);
      if (place.remaining == 0) return 0;
      m_leftInChunk = place.remaining;
      m_offset = m_chunks.GetChunkOffset(place.chunk);
    }
    --m_leftInChunk;
    return std::exchange(m_offset, m_offset + size);
  }

 private:
  const PzcMediaBox& m_media;
  PzcChunkOffsetTableAccessor m_chunks;
  size_t m_run = 0;
  uint32_t m_leftInChunk = 0;
  uint64_t m_offset = 0;
};

// Marks the records of samples 0, 1, 2, ... from 'stss'.
class SyncCursor {
 public:
  explicit SyncCursor(std::span<const uint32_t> syncSamples) : m_syncSamples(syncSamples) {}

  void Mark(PzcSampleRecord& record) {
    // 'stss' counts from 1. With entries 1 and 31, samples 0 and 30 are sync samples, and sample
    // 10 gets the offset -10.
    record.isSync = m_met < m_syncSamples.size() && m_syncSamples[m_met] == record.firstSample + 1;
    if (record.isSync) ++m_met;
    if (m_met > 0) record.syncOffset = SyncOffset(m_syncSamples[m_met - 1], record.firstSample);
  }

 private:
  std::span<const uint32_t> m_syncSamples;
  size_t m_met = 0;
};

}  // namespace

void PzcConstantSampleStreamInfo::IndexEverySample(const PzcMediaBox& media,
                                                   std::span<const CompositionOffset> offsets) {
  const SampleTables& tables = media.Tables();
  const uint32_t sampleCount = BackedSampleCount(media);
  Reserve(sampleCount);

  TimeCursor times(*tables.timeToSample);
  RunCursor compositionOffsets(offsets);
  OffsetCursor fileOffsets(media);
  std::optional<SyncCursor> sync;
  if (tables.syncSamples) sync.emplace(*tables.syncSamples);

  int64_t time = 0;
  for (uint32_t sample = 0; sample < sampleCount && time < media.Duration(); ++sample) {
    const auto timed = times.Locate(time);
    if (!timed) break;
    const CompositionOffset* run = compositionOffsets.NextSample();
    PzcSampleRecord record;
    record.decodeTime = time;
    // At time 1001 with offset 2002 and an edit starting at 1001, the sample is presented at 2002.
    record.compositionTime = run ? time + run->offset - FirstMediaTime() : time;
    record.duration = timed->delta;
    record.size = media.GetSampleSize(sample);
    record.offset = fileOffsets.Next(sample, record.size);
    record.firstSample = sample;
    if (sync) sync->Mark(record);
    AppendRecord(record);
    time += timed->delta;
  }
  // Holds after an early end too, since record n is still sample n; FindByNumber can then index
  // directly.
  SetOneRecordPerSample();
}

}  // namespace vyr
