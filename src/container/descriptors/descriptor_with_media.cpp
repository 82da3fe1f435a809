/*
 * Answers the properties that need the whole media box and passes the rest to the inner
 * descriptor.
 */
#include "container/descriptors/descriptor_with_media.h"

namespace vyr {
namespace {

// 0 when the tables do not tell.
uint32_t KeyFrameInterval(const SampleTables& tables) {
  // A track without a sync table has only key frames.
  if (!tables.syncSamples) return 1;
  const std::vector<uint32_t>& syncSamples = *tables.syncSamples;
  // Key frames at samples 1 and 31 give 30. When only one is listed, the length of the first
  // time-to-sample run stands in.
  if (syncSamples.size() >= 2) return syncSamples[1] - syncSamples[0];
  if (syncSamples.empty() || !tables.timeToSample || tables.timeToSample->empty()) return 0;
  return tables.timeToSample->front().count;
}

}  // namespace

std::optional<PzcVAR> PzcMp4DescriptorWithMedia::Answer(const Query& query) const {
  // A request for the PZAW entry is turned into PZC_PROP_RAW if the stored entry has that format;
  // otherwise it goes to the inner descriptor unchanged.
  const bool asksRawEntry = query.id == PZC_PROP_PZAW_ENTRY &&
                            StartsWithBox(m_media->GetSampleDescriptionBytes(0), kRawVideoFormat);
  const uint32_t id = asksRawEntry ? uint32_t{PZC_PROP_RAW} : query.id;
  if (id == PZC_PROP_KEYFRAME_INTERVAL) return PzcVAR(KeyFrameInterval(m_media->Tables()));
  if (id == PZC_PROP_RAW) {
    const ByteSpan entry = m_media->GetSampleDescriptionBytes(query.tag);
    if (!entry.empty()) return PzcVAR(entry);
  }
  return m_inner->GetProperty(id, query.tag, query.index);
}

}  // namespace vyr
