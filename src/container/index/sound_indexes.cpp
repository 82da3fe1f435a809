/*
 * Builds the indexes of sound tracks, for AAC with a record per access unit and for PCM with a
 * record per chunk. The AAC index demands a time table that adds up before it starts, then walks
 * chunks and units together and leaves out the priming at the front. The PCM index has no such
 * demand: it looks up the sample at the start of a chunk and lets it stand for the whole chunk.
 */
#include <limits>

#include "container/index/sample_index.h"
#include "container/index/table_cursors.h"

namespace vyr {
namespace {

// A larger size is a negative number in the file.
constexpr uint32_t kLargestAacUnit = std::numeric_limits<int32_t>::max();

// Whether 'stts' accounts for exactly the track's samples and duration.
bool TimesAddUp(const PzcMediaBox& media) {
  uint64_t samples = 0;
  uint64_t time = 0;
  for (const auto [count, delta] : *media.Tables().timeToSample) {
    samples += count;
    time += uint64_t{count} * delta;
    // Refusing a zero delta also protects PrimingUnits, which divides by the first one.
    if (count == 0 || delta == 0 || time > media.Duration()) return false;
  }
  return samples == media.GetSampleCount() && time == media.Duration();
}

// The access units of encoder delay, less the one that the decoder needs to warm up.
uint32_t PrimingUnits(std::span<const TimeToSample> times, int32_t firstMediaTime) {
  constexpr uint32_t kEncoderDelay = 2112;  // samples
  if (times.empty()) return 0;
  // With a delta of 1024 and a first media time of 0, 2112 / 1024 gives 2 units, of which 1 is
  // skipped.
  const uint32_t units = (static_cast<uint32_t>(firstMediaTime) + kEncoderDelay) / times[0].delta;
  return units > 0 ? units - 1 : 0;
}

}  // namespace

void PzcAACSoundStreamInfo::BuildIndex(const PzcMediaBox& media) {
  if (!TimesAddUp(media)) return;
  const SampleTables& tables = media.Tables();
  const uint32_t sampleCount = BackedSampleCount(media);
  const uint32_t priming = PrimingUnits(*tables.timeToSample, FirstMediaTime());
  Reserve(sampleCount);

  const PzcChunkOffsetTableAccessor chunkOffsets(tables);
  PzcSampleToChunkEnumerator chunks(tables);
  RunCursor<TimeToSample> times(*tables.timeToSample);
  uint32_t leftInChunk = 0;
  // Lives across the loop because offset, number and time run on from unit to unit.
  PzcSampleRecord record;
  for (uint32_t sample = 0; sample < sampleCount; ++sample, --leftInChunk) {
    if (leftInChunk == 0) {
      leftInChunk = chunks.NextChunk();
      if (leftInChunk == 0 || !chunks.InStep()) return;
      record.offset = chunkOffsets.GetChunkOffset(chunks.Chunk());
    }
    const SampleSizes& sizes = *tables.sampleSizes;
    record.size = sizes.constantSize != 0 ? sizes.constantSize : sizes.sizes[sample];
    if (record.size == 0 || record.size > kLargestAacUnit) return;
    // Dereferenced without a check, which relies on TimesAddUp having matched the runs to the
    // sample count.
    record.duration = times.NextSample()->delta;
    if (sample >= priming) {
      AppendRecord(record);
      ++record.firstSample;
      record.decodeTime += record.duration;
      record.compositionTime = record.decodeTime;
    }
    // Priming units move the offset as well, though not the number or time; otherwise the first
    // kept unit would point at skipped data.
    record.offset += record.size;
  }
  SetOneRecordPerSample();
}

void PzcPCMSoundStreamInfo::BuildIndex(const PzcMediaBox& media) {
  const SampleTables& tables = media.Tables();
  const PzcChunkOffsetTableAccessor chunkOffsets(tables);
  const bool hasSyncSamples = tables.syncSamples && !tables.syncSamples->empty();
  Reserve(chunkOffsets.GetCount());

  PzcSampleToChunkEnumerator chunks(tables);
  TimeCursor times(*tables.timeToSample);
  int64_t time = 0;
  while (chunks.Chunk() < chunkOffsets.GetCount()) {
    // A chunk beyond the track's time keeps its samples but lasts no time.
    TimedSample first;
    if (time < media.Duration()) first = times.Locate(time).value_or(first);
    // Time could not advance past a run without duration, so the list ends here.
    if (times.Stalled()) return;

    PzcSampleRecord record;
    // Must precede the offset lookup, which uses the number of the chunk just entered.
    record.sampleCount = chunks.NextChunk();
    record.decodeTime = first.start;
    record.compositionTime = time;
    record.duration = first.delta * record.sampleCount;
    record.offset = chunkOffsets.GetChunkOffset(chunks.Chunk());
    // The first sample's size and delta count for the whole chunk: 1600 samples of 4 bytes make
    // 6400 bytes.
    record.size = uint64_t{media.GetSampleSize(first.number)} * record.sampleCount;
    // Read before the append, so it is the number of samples in the earlier chunks: 3200 for the
    // third chunk of 1600.
    record.firstSample = SampleSpan();
    if (hasSyncSamples) record.syncOffset = SyncOffset(tables.syncSamples->front(), first.number);
    AppendRecord(record);
    time += record.duration;
  }
}

}  // namespace vyr
