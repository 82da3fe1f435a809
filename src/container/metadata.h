#pragma once

#include <cstdint>
#include <optional>

#include "abi/fourcc.h"
#include "container/property_id.h"
#include "container/variant.h"

namespace vyr {

// The maker's metadata of one movie file. It owns its bytes and may outlive the recording.
class PzcMetadata {
 public:
  virtual ~PzcMetadata() = default;

  // The value of a PZC_META_ id or of a TIFF tag, or nothing when the file does not have it.
  //
  // A `tag` other than 0 names the record that must answer. With PZC_PROP_RAW and 'QMT1' to 'QMT4'
  // a RAW movie answers that whole box, header included.
  // `index` picks an entry of a list (the first by default) or one element of a TIFF tag (all of
  // them by default; see TiffBlock::ReadValue).
  std::optional<PzcVAR> GetProperty(uint32_t id, FourCC tag = 0,
                                    std::optional<uint32_t> index = std::nullopt) const {
    return Answer({id, tag, index});
  }

  struct Query {
    uint32_t id;
    FourCC tag;
    std::optional<uint32_t> index;
  };

 private:
  virtual std::optional<PzcVAR> Answer(const Query& query) const = 0;
};

}  // namespace vyr
