/*
 * Reads three fixed-size texts and a thumbnail's tags out of parsed metadata; a missing value
 * yields an empty result, not an error.
 */
#include "clipinfo/stored_values.h"

namespace vyr {

std::optional<QxfbTexts> ReadQxfbTexts(const PzcMetadata& metadata) {
  constexpr PzcPropertyId kIds[] = {PZC_META_QXFB_TEXT1, PZC_META_QXFB_TEXT2, PZC_META_QXFB_TEXT3};
  QxfbTexts texts{};
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::optional<PzcVAR> value = metadata.GetProperty(kIds[i]);
    // Each value must be exactly 16 bytes, as a longer one would overrun its array in the copy
    // below.
    if (!value || value->GetBytes().size() != texts[i].size()) return std::nullopt;
    std::ranges::copy(value->GetBytes(), texts[i].begin());
  }
  return texts;
}

QnpTHM OpenThumbnailTags(const PzcMetadata& metadata) {
  QnpTHM tags;
  if (const auto jpeg = metadata.GetProperty(PZC_META_THUMBNAIL_JPEG)) tags.Open(jpeg->GetBytes());
  return tags;
}

}  // namespace vyr
