#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "container/byte_reader.h"
#include "container/variant.h"

// Which parts of a RAW picture hold the image. Each Parse takes the bytes from its box to the end
// of the sample entry and is false when something that the box announces does not fit them.
namespace vyr {

// An 'IAD1' box.
class PzvImageAreaDescriptionBox {
 public:
  bool Parse(ByteSpan bytes);
  std::optional<PzcVAR> GetProperty(uint32_t id, uint32_t index) const;

 private:
  using Area = std::array<uint16_t, 4>;

  std::vector<uint8_t> m_header;             // as stored
  std::array<std::vector<Area>, 3> m_areas;  // image, optical-black and available areas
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
