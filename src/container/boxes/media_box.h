#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "container/boxes/sample_description.h"
#include "container/boxes/sample_tables.h"

namespace vyr {

// Where a sample lies among the chunks; all 0 when no chunk holds it.
struct ChunkPosition {
  uint64_t chunk = 0;             // from 1
  uint32_t position = 0;          // samples before it in the chunk
  uint32_t remaining = 0;         // samples from it, itself included, to the end of the chunk
  uint32_t descriptionIndex = 0;  // from 1

  bool operator==(const ChunkPosition&) const = default;
};

// A track's 'mdia' box: its kind, time scale, sample descriptions and sample tables.
class PzcMediaBox {
 public:
  // False for no bytes and for a time that does not fit 32 bits. Any child may be missing; a
  // value whose box is missing or too short for it is 0.
  bool Init(ByteSpan box);

  FourCC HandlerType() const { return m_handlerType; }
  uint32_t TimeScale() const { return m_timeScale; }
  uint32_t Duration() const { return m_duration; }
  const SampleTables& Tables() const { return m_tables; }
  // The whole 'dref' box as stored.
  ByteSpan DataReference() const { return m_dataReference; }

  // Entry `number`, counted from 1, in the layout of the track's kind. Nothing without a handler.
  std::optional<tagPZC_SAMPLE_DESCRIPTION> GetSampleDescription(uint32_t number) const;
  // The same for a caller that needs one layout.
  template <typename Layout>
  std::optional<Layout> GetSampleDescriptionAs(uint32_t number) const {
    const auto description = GetSampleDescription(number);
    if (!description || !std::holds_alternative<Layout>(*description)) return std::nullopt;
    return std::get<Layout>(*description);
  }
  // Entry `index`, counted from 0, as stored; empty when there is none.
  ByteSpan GetSampleDescriptionBytes(uint32_t index) const;

  // Samples count from 0. One that the track does not have has size 0.
  uint32_t GetSampleCount() const { return m_tables.sampleSizes ? m_tables.sampleSizes->count : 0; }
  uint32_t GetSampleSize(uint64_t sample) const;
  // The search starts at the sample-to-chunk run `runIndex` and leaves it where it ended, so that
  // asking for ascending samples takes one pass over the table.
  ChunkPosition SampleToChunk(uint32_t sample, size_t& runIndex) const;

 private:
  bool ReadHeader(const BoxView& mdhd);
  void ReadInformation(const BoxView& minf);
  uint32_t ResolveConstantSize() const;
  void CountSamplesOfChunkRuns();

  uint32_t m_timeScale = 0;
  uint32_t m_duration = 0;
  bool m_hasHandler = false;
  FourCC m_handlerType = 0;
  std::vector<uint8_t> m_dataReference;
  SampleTables m_tables;
  uint32_t m_constantSize = 0;           // in bytes
  std::vector<uint64_t> m_chunkRunEnds;  // samples up to the end of each sample-to-chunk run
};

}  // namespace vyr
