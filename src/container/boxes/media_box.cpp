/*
 * Gathers a track's header, handler and sample tables, then answers questions about single
 * samples. Init walks the children first and derives the constant sample size and the running
 * sample totals of the chunk runs afterwards. GetSampleSize and SampleToChunk rest on those
 * derived values, so they need a finished Init.
 */
#include "container/boxes/media_box.h"

#include <algorithm>

#include "container/boxes/timed_box_reader.h"

namespace vyr {
namespace {

// Box header 8, version and flags 4, and one 32-bit field come before the type.
constexpr size_t kHandlerTypeOffset = 16;
// More than any sample number, and small enough for sums not to overflow.
constexpr uint64_t kBeyondAllSamples = uint64_t{1} << 32;

}  // namespace

bool PzcMediaBox::Init(ByteSpan box) {
  if (box.empty()) return false;
  for (PzcBoxCursor children(box); const auto child = children.Next();) {
    switch (child->type) {
      case BoxCode("mdhd"):
        if (!ReadHeader(*child)) return false;
        break;
      case BoxCode("hdlr"):
        // A separate flag is needed because a stored type of 0 is still a handler.
        m_hasHandler = true;
        m_handlerType = child->From(kHandlerTypeOffset).U32();
        break;
      case BoxCode("minf"):
        ReadInformation(*child);
        break;
    }
  }
  // This waits for the end of the walk because it needs both 'hdlr' and 'minf', which may come in
  // either order.
  m_constantSize = ResolveConstantSize();
  CountSamplesOfChunkRuns();
  return true;
}

bool PzcMediaBox::ReadHeader(const BoxView& mdhd) {
  TimedBoxReader reader(mdhd);
  reader.SkipDates();
  m_timeScale = reader.U32();
  m_duration = reader.Time();
  return reader.TimesFit();
}

void PzcMediaBox::ReadInformation(const BoxView& minf) {
  for (PzcBoxCursor children(minf.bytes); const auto child = children.Next();) {
    if (child->type == BoxCode("stbl")) m_tables.Read(child->bytes);
    if (child->type != BoxCode("dinf")) continue;
    for (PzcBoxCursor dinf(child->bytes); const auto dref = dinf.Find(BoxCode("dref"));) {
      m_dataReference = CopyOf(dref->bytes);
    }
  }
}

// A sound track with a constant size of 1 counts in sample frames, not in bytes.
uint32_t PzcMediaBox::ResolveConstantSize() const {
  // Entry 1 decides for the whole track. For 16-bit stereo in version 0, a stored 1 becomes 16 / 8
  // * 2 = 4 bytes.
  const uint32_t stored = m_tables.sampleSizes ? m_tables.sampleSizes->constantSize : 0;
  const auto sound = GetSampleDescriptionAs<tagPZC_STSD_S>(1);
  if (stored != 1 || !sound) return stored;
  if (sound->version == 0) return sound->sampleSize / 8u * sound->channelCount;
  return sound->version == 1 ? sound->bytesPerFrame : stored;
}

void PzcMediaBox::CountSamplesOfChunkRuns() {
  if (!m_tables.sampleToChunk) return;
  const std::vector<SampleToChunkRun>& runs = *m_tables.sampleToChunk;
  m_chunkRunEnds.reserve(runs.size());
  uint64_t samples = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    // A run lasts until the next one starts, and the last until the final chunk. Runs starting at
    // chunks 1 and 4 with 10 samples per chunk in the first give 3 chunks and an end of 30.
    const uint64_t endChunk =
        i + 1 < runs.size() ? runs[i + 1].firstChunk : m_tables.chunkOffsets.size() + 1;
    // A next run that starts no later than this one leaves 0 chunks instead of wrapping around.
    const uint64_t chunks = endChunk - std::min<uint64_t>(runs[i].firstChunk, endChunk);
    samples += std::min(chunks * runs[i].samplesPerChunk, kBeyondAllSamples);
    m_chunkRunEnds.push_back(samples);
  }
}

std::optional<tagPZC_SAMPLE_DESCRIPTION> PzcMediaBox::GetSampleDescription(uint32_t number) const {
  if (!m_hasHandler || number == 0 || number > m_tables.descriptions.size()) return std::nullopt;
  return ReadSampleDescription(m_tables.descriptions[number - 1], m_handlerType);
}

ByteSpan PzcMediaBox::GetSampleDescriptionBytes(uint32_t index) const {
  if (index >= m_tables.descriptions.size()) return {};
  return m_tables.descriptions[index];
}

uint32_t PzcMediaBox::GetSampleSize(uint64_t sample) const {
  // This also covers a missing size table, whose count is 0, so the dereference below always has a
  // table.
  if (sample >= GetSampleCount()) return 0;
  const SampleSizes& table = *m_tables.sampleSizes;
  return table.constantSize == 0 ? table.sizes[sample] : m_constantSize;
}

// The run index must not lie beyond the run that holds the sample, so start at 0 or reuse it for
// ascending samples only.
ChunkPosition PzcMediaBox::SampleToChunk(uint32_t sample, size_t& runIndex) const {
  while (runIndex < m_chunkRunEnds.size() && m_chunkRunEnds[runIndex] <= sample) ++runIndex;
  if (runIndex >= m_chunkRunEnds.size()) return {};
  const SampleToChunkRun& run = (*m_tables.sampleToChunk)[runIndex];
  const uint64_t runStart = runIndex == 0 ? 0 : m_chunkRunEnds[runIndex - 1];
  const auto inRun = static_cast<uint32_t>(sample - runStart);
  // Runs that add no samples were passed over above, so the divisor is not 0. If runs end at 30
  // and 50 and the second has 5 per chunk from chunk 4, sample 37 is 7 into it: chunk 5, position
  // 2, remaining 3.
  const uint32_t position = inRun % run.samplesPerChunk;
  return {.chunk = uint64_t{run.firstChunk} + inRun / run.samplesPerChunk,
          .position = position,
          .remaining = run.samplesPerChunk - position,
          .descriptionIndex = run.descriptionIndex};
}

}  // namespace vyr
