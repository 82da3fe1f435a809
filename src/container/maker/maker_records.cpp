#include "container/maker/maker_records.h"

#include <algorithm>

#include "container/boxes/box.h"
#include "container/codes.h"

namespace vyr {
namespace {

constexpr RecordProperty kSharedProperties[] = {
    {PZC_META_QXFB_TEXT1, kQxfb, BytesAt(12, 16)}, {PZC_META_QXFB_TEXT2, kQxfb, BytesAt(28, 16)},
    {PZC_META_QXFB_TEXT3, kQxfb, BytesAt(44, 16)}, {PZC_META_QXCM_TEXT1, kQxcm, TextAt(8, 16)},
    {PZC_META_QXCM_TEXT8, kQxcm, TextAt(24, 8)},   {PZC_META_QXCM_TEXT2, kQxcm, TextAt(32, 16)},
    {PZC_META_QXCM_VALUE16, kQxcm, U16At(48)},     {PZC_META_QXCM_VALUE8, kQxcm, U8At(50)},
    {PZC_META_QXID, kQxid, BytesAt(8, 32)},
};

}  // namespace

std::optional<PzcBoxCursor> MakerRecords::Walk(ByteSpan bytes) {
  if (bytes.empty()) return std::nullopt;
  const FourCC firstType = ByteReader(bytes).Skip(sizeof(uint32_t)).U32();
  if (firstType != BoxCode("uuid")) return PzcBoxCursor(bytes, 0);
  if (!HasUuid(bytes, kMakerUuid)) return std::nullopt;
  return PzcBoxCursor(bytes, kUuidHeaderSize);
}

void MakerRecords::KeepChildren(const BoxView& container, std::initializer_list<FourCC> types) {
  for (PzcBoxCursor children(container.bytes); const auto child = children.Next();) {
    if (std::ranges::count(types, child->type) > 0) Keep(*child);
  }
}

ByteSpan MakerRecords::Find(FourCC type, FourCC askedTag) const {
  const auto record = m_records.find(type);
  if (record == m_records.end() || (askedTag != 0 && askedTag != type)) return {};
  return record->second;
}

std::optional<PzcVAR> MakerRecords::GetField(std::span<const RecordProperty> properties,
                                             const PzcMetadata::Query& query) const {
  for (const auto table : {properties, std::span<const RecordProperty>(kSharedProperties)}) {
    const auto row = std::ranges::find(table, query.id, &RecordProperty::id);
    if (row != table.end()) return row->field.ReadFrom(Find(row->record, query.tag));
  }
  return std::nullopt;
}

}  // namespace vyr
