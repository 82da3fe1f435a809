#pragma once

#include <cstdint>
#include <vector>

#include "abi/fourcc.h"
#include "container/boxes/data_handler.h"

namespace vyr {

// The 'ftyp' box that a movie file starts with.
struct PzcFileTypeBox {
  // False unless the file starts with a whole box of whole brands.
  bool Read(const PzcDataHandler& file);

  uint32_t size = 0;
  FourCC majorBrand = 0;
  uint32_t minorVersion = 0;
  std::vector<FourCC> compatibleBrands;
};

}  // namespace vyr
