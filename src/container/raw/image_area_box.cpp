/*
 * Reads the picture areas of a RAW sample entry and answers them by property id and index. An
 * 'IAD1' box has a header with three counts, followed by three lists of areas, each area being
 * four 16-bit values. The 'QDI1' box adds only its own header in front and leaves the rest to the
 * 'IAD1' parser.
 */
#include "container/raw/image_area_box.h"

#include "container/boxes/box_cursor.h"
#include "container/stored_field.h"

namespace vyr {
namespace {

// The last count ends at byte 22, but the first area starts at 24.
constexpr size_t kHeaderSize = 24;
constexpr StoredField kImageAreaCount = U16At(16);
constexpr StoredField kObAreaCount = U16At(18);
constexpr StoredField kAvailableAreaCount = U16At(20);

constexpr FieldProperty kHeaderFields[] = {
    {PZC_PROP_IAD1_WORD12, U16At(12)},
    {PZC_PROP_IAD1_WORD14, U16At(14)},
    {PZC_PROP_IAD1_IMAGE_AREA_COUNT, kImageAreaCount},
    {PZC_PROP_IAD1_OB_AREA_COUNT, kObAreaCount},
    {PZC_PROP_IAD1_AVAILABLE_AREA_COUNT, kAvailableAreaCount},
};

template <typename Area>
void ReadAreas(ByteReader& reader, uint32_t count, std::vector<Area>& areas) {
  // Stops at the first short read, so a large count in a short box does not fill the list with
  // areas that are not there.
  for (; count > 0 && reader.Ok(); --count) {
    // The braces matter: they fix the four reads from left to right, which the arguments of a
    // function call would not.
    areas.push_back({{reader.U16(), reader.U16(), reader.U16(), reader.U16()}});
  }
}

template <typename Area>
std::optional<PzcVAR> GetAreaProperty(const std::vector<Area>& areas, uint32_t id, uint32_t index) {
  return index < areas.size() ? areas[index].GetProperty(id) : std::nullopt;
}

}  // namespace

bool PzvImageAreaDescriptionBox::Parse(ByteSpan bytes) {
  if (!StartsWithBox(bytes, BoxCode("IAD1"))) return false;
  ByteReader reader(bytes);
  m_header = CopyOf(reader.Bytes(kHeaderSize));
  // The lists follow each other without offsets. With counts 1 and 2, the image area takes bytes
  // 24 to 31 and the next list 32 to 47.
  ReadAreas(reader, kImageAreaCount.NumberIn(m_header), m_imageAreas);
  ReadAreas(reader, kObAreaCount.NumberIn(m_header), m_obAreas);
  ReadAreas(reader, kAvailableAreaCount.NumberIn(m_header), m_availableAreas);
  return reader.Ok();
}

std::optional<PzcVAR> PzvImageAreaDescriptionBox::GetProperty(uint32_t id, uint32_t index) const {
  // All three lists get the same index; the id decides which one answers, as each kind of area
  // knows only its own ids.
  if (auto value = GetAreaProperty(m_imageAreas, id, index)) return value;
  if (auto value = GetAreaProperty(m_obAreas, id, index)) return value;
  if (auto value = GetAreaProperty(m_availableAreas, id, index)) return value;
  return ReadListedField(kHeaderFields, id, m_header);
}

bool PzvDisplayInformationSpecificBox::Parse(ByteSpan bytes) {
  return StartsWithBox(bytes, BoxCode("QDI1")) &&
         m_imageAreas.Parse(ByteReader(bytes).Skip(kFullBoxHeaderSize).Rest());
}

}  // namespace vyr
