#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "container/boxes/box_cursor.h"

namespace vyr {

struct TimeToSample {
  uint32_t count;
  uint32_t delta;
};

struct CompositionOffset {
  uint32_t count;
  int32_t offset;
};

struct SampleToChunkRun {
  uint32_t firstChunk;  // from 1
  uint32_t samplesPerChunk;
  uint32_t descriptionIndex;  // from 1
};

struct SampleSizes {
  uint32_t constantSize = 0;  // 0: each sample has its own in `sizes`
  uint32_t count = 0;
  std::vector<uint32_t> sizes;
};

// The children of 'stbl', in host order. A table that claims more entries than its box holds is cut
// to those it holds; of two boxes for one table the later one counts.
struct SampleTables {
  void Read(ByteSpan stbl);

  std::vector<std::vector<uint8_t>> descriptions;              // 'stsd', each entry as stored
  std::optional<std::vector<TimeToSample>> timeToSample;       // 'stts'
  std::vector<CompositionOffset> compositionOffsets;           // 'ctts'
  std::optional<std::vector<SampleToChunkRun>> sampleToChunk;  // 'stsc'
  std::optional<SampleSizes> sampleSizes;                      // 'stsz'
  std::vector<uint64_t> chunkOffsets;                          // 'stco' or 'co64'
  std::optional<std::vector<uint32_t>> syncSamples;            // 'stss', numbered from 1
  std::vector<uint8_t> dependencyFlags;                        // 'sdtp', a byte per sample
};

// A view of the chunk offsets. It must not outlive the tables.
class PzcChunkOffsetTableAccessor {
 public:
  explicit PzcChunkOffsetTableAccessor(const SampleTables& tables)
      : m_offsets(tables.chunkOffsets) {}

  uint32_t GetCount() const { return static_cast<uint32_t>(m_offsets.size()); }
  // Chunks count from 1; one that the table does not have is at 0.
  uint64_t GetChunkOffset(uint64_t chunk) const {
    return chunk >= 1 && chunk <= m_offsets.size() ? m_offsets[chunk - 1] : 0;
  }

 private:
  std::span<const uint64_t> m_offsets;
};

// Walks the sample-to-chunk runs chunk by chunk. It must not outlive the tables.
class PzcSampleToChunkEnumerator {
 public:
  explicit PzcSampleToChunkEnumerator(const SampleTables& tables);

  // Steps to the next chunk and answers the number of its samples.
  uint32_t NextChunk();

  uint64_t Chunk() const { return m_chunk; }
  // False when the runs do not start at chunk 1, or the walk has passed the start of the next run.
  // From then on it stays in the current run.
  bool InStep() const { return m_inStep; }

 private:
  std::span<const SampleToChunkRun> m_runs;  // from the current one on
  bool m_inStep = false;
  uint64_t m_chunk = 0;
};

}  // namespace vyr
