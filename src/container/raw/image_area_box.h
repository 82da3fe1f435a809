#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "container/byte_reader.h"
#include "container/property_id.h"
#include "container/variant.h"

// Which parts of a RAW picture hold the image. Each Parse takes the bytes from its box to the end
// of the sample entry and is false when something that the box announces does not fit them.
namespace vyr {

// An area's four values. Its kind sets the id that asks for all of them and the first of the four
// ids that ask for one.
template <PzcPropertyId WholeId, PzcPropertyId FirstValueId>
struct PictureArea {
  std::optional<PzcVAR> GetProperty(uint32_t id) const {
    if (id == WholeId)
      return PzcVAR(ObjectBytes(values), PzcVariantType::kUInt16, sizeof(uint16_t));
    if (id < FirstValueId || id - FirstValueId >= values.size()) return std::nullopt;
    return PzcVAR(values[id - FirstValueId]);
  }

  std::array<uint16_t, 4> values;
};

using tagIAD1_IMAGE_AREA = PictureArea<PZC_PROP_IAD1_IMAGE_AREA, PZC_PROP_IAD1_IMAGE_AREA_V1>;
// Optical black.
using tagIAD1_OB_AREA = PictureArea<PZC_PROP_IAD1_OB_AREA, PZC_PROP_IAD1_OB_AREA_V1>;
using tagIAD1_AVAILABLE_AREA =
    PictureArea<PZC_PROP_IAD1_AVAILABLE_AREA, PZC_PROP_IAD1_AVAILABLE_AREA_V1>;

// An 'IAD1' box.
class PzvImageAreaDescriptionBox {
 public:
  bool Parse(ByteSpan bytes);
  std::optional<PzcVAR> GetProperty(uint32_t id, uint32_t index) const;

 private:
  std::vector<uint8_t> m_header;  // as stored
  std::vector<tagIAD1_IMAGE_AREA> m_imageAreas;
  std::vector<tagIAD1_OB_AREA> m_obAreas;
  std::vector<tagIAD1_AVAILABLE_AREA> m_availableAreas;
};

// A 'QDI1' box, which wraps one 'IAD1' box.
class PzvDisplayInformationSpecificBox {
 public:
  bool Parse(ByteSpan bytes);
  std::optional<PzcVAR> GetProperty(uint32_t id, uint32_t index) const {
    return m_imageAreas.GetProperty(id, index);
  }

 private:
  PzvImageAreaDescriptionBox m_imageAreas;
};

}  // namespace vyr
