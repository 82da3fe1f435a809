/*
 * Turns the children of an 'stbl' box into host-order tables and steps through the sample-to-chunk
 * runs chunk by chunk. Read gives every table a reader placed just after the version and flags,
 * and a repeated box replaces the earlier one. Counts claimed by the file are limited by the bytes
 * present, except for samples of constant size, which have no entries to check against.
 */
#include "container/boxes/sample_tables.h"

#include <algorithm>

namespace vyr {
namespace {

// Reads a count and then the entries, each `storedSize` bytes in the file.
template <typename Entry, typename ReadEntry>
std::vector<Entry> ReadTable(ByteReader table, ReadEntry readEntry,
                             size_t storedSize = sizeof(Entry)) {
  const uint32_t claimed = table.U32();
  // The stored size can differ from the size in memory, as 'stco' widens 32-bit offsets to 64.
  // With 40 bytes left and 8 per entry, a claim of 1000 gives 5 entries.
  std::vector<Entry> entries(std::min<size_t>(claimed, table.Remaining() / storedSize));
  for (Entry& entry : entries) entry = readEntry(table);
  return entries;
}

uint32_t ReadWord(ByteReader& table) { return table.U32(); }
uint64_t ReadLongWord(ByteReader& table) { return table.U64(); }
// Braces evaluate their items from left to right, so the reads keep the file order.
TimeToSample ReadTimeRun(ByteReader& table) { return {table.U32(), table.U32()}; }
SampleToChunkRun ReadChunkRun(ByteReader& table) { return {table.U32(), table.U32(), table.U32()}; }

// The offset is signed whatever the version of the box.
CompositionOffset ReadOffsetRun(ByteReader& table) {
  return {table.U32(), static_cast<int32_t>(table.U32())};
}

SampleSizes ReadSampleSizes(ByteReader table) {
  SampleSizes result;
  result.constantSize = table.U32();
  if (result.constantSize != 0) {
    result.count = table.U32();
  } else {
    result.sizes = ReadTable<uint32_t>(table, ReadWord);
    // Taking the count from the entries read keeps every sample number below it a valid index.
    result.count = static_cast<uint32_t>(result.sizes.size());
  }
  return result;
}

std::vector<std::vector<uint8_t>> ReadDescriptions(ByteReader table) {
  const uint32_t claimed = table.U32();
  std::vector<std::vector<uint8_t>> entries;
  // Entries are laid out like boxes, so a bare walk splits them; it stops early at a malformed
  // one.
  for (PzcBoxCursor cursor(table.Rest(), 0); const auto entry = cursor.Next();) {
    if (entries.size() == claimed) break;
    entries.push_back(CopyOf(entry->bytes));
  }
  return entries;
}

}  // namespace

void SampleTables::Read(ByteSpan stbl) {
  for (PzcBoxCursor children(stbl); const auto child = children.Next();) {
    const ByteReader table = child->From(kFullBoxHeaderSize);
    switch (child->type) {
      case BoxCode("stsd"):
        descriptions = ReadDescriptions(table);
        break;
      case BoxCode("stts"):
        timeToSample = ReadTable<TimeToSample>(table, ReadTimeRun);
        break;
      case BoxCode("ctts"):
        compositionOffsets = ReadTable<CompositionOffset>(table, ReadOffsetRun);
        break;
      case BoxCode("stsc"):
        sampleToChunk = ReadTable<SampleToChunkRun>(table, ReadChunkRun);
        break;
      case BoxCode("stsz"):
        sampleSizes = ReadSampleSizes(table);
        break;
      case BoxCode("stco"):
        chunkOffsets = ReadTable<uint64_t>(table, ReadWord, sizeof(uint32_t));
        break;
      case BoxCode("co64"):
        chunkOffsets = ReadTable<uint64_t>(table, ReadLongWord);
        break;
      case BoxCode("stss"):
        syncSamples = ReadTable<uint32_t>(table, ReadWord);
        break;
      case BoxCode("sdtp"):
        // This table has no count of its own, so the rest of the box is taken.
        dependencyFlags = CopyOf(table.Rest());
        break;
    }
  }
}

PzcSampleToChunkEnumerator::PzcSampleToChunkEnumerator(const SampleTables& tables) {
  // The runs are viewed, not copied, so the tables must outlive the enumerator.
  if (tables.sampleToChunk) m_runs = *tables.sampleToChunk;
  m_inStep = !m_runs.empty() && m_runs.front().firstChunk == 1;
}

uint32_t PzcSampleToChunkEnumerator::NextChunk() {
  ++m_chunk;
  if (m_inStep && m_runs.size() > 1) {
    const uint32_t nextRunStart = m_runs[1].firstChunk;
    // If the next run starts at a chunk already passed, stepping stops for good and the current
    // run answers from then on. With runs at chunks 1 and 4, chunk 4 drops the first run.
    m_inStep = m_chunk <= nextRunStart;
    if (m_chunk == nextRunStart) m_runs = m_runs.subspan(1);
  }
  return m_runs.empty() ? 0 : m_runs.front().samplesPerChunk;
}

}  // namespace vyr
