/*
 * Finds maker-specific records among boxes and reads single fields out of them. Chosen children of
 * a container are kept under their type, and a property query is then mapped by a table row to a
 * record type and a field within it. A caller's own table is searched before the one shared here.
 */
#include "container/maker/maker_records.h"

#include <algorithm>

#include "container/boxes/box.h"
#include "container/codes.h"

namespace vyr {
namespace {

constexpr RecordProperty kSharedProperties[] = {
    {PZC_META_QXFB_TEXT1, QXFB_T::kType, QXFB_T::kText1},
    {PZC_META_QXFB_TEXT2, QXFB_T::kType, QXFB_T::kText2},
    {PZC_META_QXFB_TEXT3, QXFB_T::kType, QXFB_T::kText3},
    {PZC_META_QXCM_TEXT1, QXCM_T::kType, QXCM_T::kText1},
    {PZC_META_QXCM_TEXT8, QXCM_T::kType, QXCM_T::kText8},
    {PZC_META_QXCM_TEXT2, QXCM_T::kType, QXCM_T::kText2},
    {PZC_META_QXCM_VALUE16, QXCM_T::kType, QXCM_T::kValue16},
    {PZC_META_QXCM_VALUE8, QXCM_T::kType, QXCM_T::kValue8},
    {PZC_META_QXID, QXID_T::kType, QXID_T::kIdentifier},
};

}  // namespace

std::optional<PzcBoxCursor> MakerRecords::Walk(ByteSpan bytes) {
  if (bytes.empty()) return std::nullopt;
  // The type follows the 4-byte size. It tells bare records from records wrapped in a 'uuid' box,
  // which must carry the maker's id.
  const FourCC firstType = ByteReader(bytes).Skip(sizeof(uint32_t)).U32();
  if (firstType != BoxCode("uuid")) return PzcBoxCursor(bytes, 0);
  const auto box = tagPZC_UUID_BOX::Split(bytes);
  if (!box || !std::ranges::equal(box->id, kMakerUuid)) return std::nullopt;
  return PzcBoxCursor(box->payload, 0);
}

void MakerRecords::KeepChildren(const BoxView& container, std::initializer_list<FourCC> types) {
  for (PzcBoxCursor children(container.bytes); const auto child = children.Next();) {
    if (std::ranges::count(types, child->type) > 0) Keep(*child);
  }
}

ByteSpan MakerRecords::Find(FourCC type, FourCC askedTag) const {
  const auto record = m_records.find(type);
  // A tag of 0 accepts the record whatever its type; another tag must equal that type.
  if (record == m_records.end() || (askedTag != 0 && askedTag != type)) return {};
  return record->second;
}

std::optional<PzcVAR> MakerRecords::GetField(std::span<const RecordProperty> properties,
                                             const PzcMetadata::Query& query) const {
  for (const auto table : {properties, std::span<const RecordProperty>(kSharedProperties)}) {
    const auto row = std::ranges::find(table, query.id, &RecordProperty::id);
    // The first row with the id decides, even if its record is absent: the field then reads from
    // empty bytes and the shared table is not tried.
    if (row != table.end()) return row->field.ReadFrom(Find(row->record, query.tag));
  }
  return std::nullopt;
}

}  // namespace vyr
