#include "container/raw/image_area_box.h"

#include "container/boxes/box_cursor.h"
#include "container/property_id.h"
#include "container/stored_field.h"

namespace vyr {
namespace {

constexpr size_t kHeaderSize = 24;
constexpr uint32_t kCountsOffset = 16;

constexpr FieldProperty kHeaderFields[] = {
    {PZC_PROP_IAD1_WORD12, U16At(12)},
    {PZC_PROP_IAD1_WORD14, U16At(14)},
    {PZC_PROP_IAD1_IMAGE_AREA_COUNT, U16At(kCountsOffset)},
    {PZC_PROP_IAD1_OB_AREA_COUNT, U16At(kCountsOffset + 2)},
    {PZC_PROP_IAD1_AVAILABLE_AREA_COUNT, U16At(kCountsOffset + 4)},
};

// The ids of one list: that of a whole area, and the first of the four that ask for its values.
struct AreaIds {
  uint32_t wholeArea;
  uint32_t firstValue;
};

// In the order in which the lists are stored.
constexpr std::array<AreaIds, 3> kAreaIds = {{
    {PZC_PROP_IAD1_IMAGE_AREA, PZC_PROP_IAD1_IMAGE_AREA_V1},
    {PZC_PROP_IAD1_OB_AREA, PZC_PROP_IAD1_OB_AREA_V1},
    {PZC_PROP_IAD1_AVAILABLE_AREA, PZC_PROP_IAD1_AVAILABLE_AREA_V1},
}};

bool StartsWithBox(ByteSpan bytes, FourCC type) {
  const auto box = FirstBox(bytes);
  return box && box->type == type;
}

}  // namespace

bool PzvImageAreaDescriptionBox::Parse(ByteSpan bytes) {
  if (!StartsWithBox(bytes, BoxCode("IAD1"))) return false;
  ByteReader reader(bytes);
  m_header = CopyOf(reader.Bytes(kHeaderSize));
  ByteReader counts = ByteReader(m_header).Skip(kCountsOffset);
  for (std::vector<Area>& list : m_areas) {
    const size_t count = counts.U16();
    if (count > reader.Remaining() / sizeof(Area)) return false;
    list.resize(count);
    for (Area& area : list) area = {reader.U16(), reader.U16(), reader.U16(), reader.U16()};
  }
  return reader.Ok();
}

std::optional<PzcVAR> PzvImageAreaDescriptionBox::GetProperty(uint32_t id, uint32_t index) const {
  for (size_t list = 0; list < kAreaIds.size(); ++list) {
    if (index >= m_areas[list].size()) continue;
    const Area& area = m_areas[list][index];
    const auto [wholeArea, firstValue] = kAreaIds[list];
    if (id == wholeArea)
      return PzcVAR(ObjectBytes(area), PzcVariantType::kUInt16, sizeof(uint16_t));
    if (id >= firstValue && id - firstValue < area.size()) return PzcVAR(area[id - firstValue]);
  }
  return ReadListedField(kHeaderFields, id, m_header);
}

bool PzvDisplayInformationSpecificBox::Parse(ByteSpan bytes) {
  return StartsWithBox(bytes, BoxCode("QDI1")) &&
         m_imageAreas.Parse(ByteReader(bytes).Skip(kFullBoxHeaderSize).Rest());
}

}  // namespace vyr
