/*
 * Gathers an MP4 movie's maker records in one walk and answers property queries from them. Parse
 * copies what it needs into m_records, going one level down into the two container boxes, and
 * opens the thumbnail as a source of TIFF tags. A query tries the records first and the thumbnail
 * last, so Parse has to come before the first query.
 */
#include "container/maker/mp4_metadata.h"

namespace vyr {
namespace {

constexpr RecordProperty kProperties[] = {
    {PZC_META_QXLG_VALUE1, QXLG_T::kType, QXLG_T::kSwitch},
    {PZC_META_QXLG_VALUE2, QXLG_T::kType, QXLG_T::kCurveType},
    {PZC_META_QXRF_VALUE, QXRF_T::kType, QXRF_T::kValue},
    {PZC_META_COMPRESSOR_VERSION, QXCV_T::kType, QXCV_T::kText},
    {PZC_META_THUMBNAIL_JPEG, QXDA_T::kType, QXDA_T::kJpeg},
    {PZC_META_QXLC_VALUE1, QXLC_T::kType, QXLC_T::kSwitch},
    {PZC_META_QXLC_VALUE2, QXLC_T::kType, QXLC_T::kColourSpace},
};

}  // namespace

bool QnpMetadata::Parse(ByteSpan bytes) {
  auto records = MakerRecords::Walk(bytes);
  if (!records) return false;
  while (const auto record = records->Next()) {
    if (record->type == QXCV_T::kType) m_records.Keep(*record);
    if (record->type == kQxop) ParseQXOP(*record);
    if (record->type == kQxth && !ParseQXTH(*record)) return false;
  }
  return true;
}

void QnpMetadata::ParseQXOP(const BoxView& box) {
  m_records.KeepChildren(box, {QXFB_T::kType, QXLC_T::kType, QXID_T::kType, QXRF_T::kType,
                               QXLG_T::kType, QXCM_T::kType});
}

bool QnpMetadata::ParseQXTH(const BoxView& box) {
  for (PzcBoxCursor children(box.bytes); const auto child = children.Next();) {
    // The loop takes just the leading run of 'QXDA' children. A box that starts with another child
    // still succeeds, without a thumbnail.
    if (child->type != QXDA_T::kType) break;
    m_records.Keep(*child);
    // Starts from a fresh reader, so that a second thumbnail keeps nothing of the first, just as
    // its record replaces the earlier one.
    m_thumbnail = {};
    if (!m_thumbnail.Open(child->Body())) return false;
  }
  return true;
}

std::optional<PzcVAR> QnpMetadata::Answer(const Query& query) const {
  if (auto field = m_records.GetField(kProperties, query)) return field;
  return m_thumbnail.GetTag(query.id, query.index);
}

}  // namespace vyr
