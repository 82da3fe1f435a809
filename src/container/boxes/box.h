#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "container/boxes/box_cursor.h"

namespace vyr {

// A private copy of one whole box.
class PzcBox {
 public:
  // Copies the box that `bytes` starts with; false when they do not hold all of it.
  bool Init(ByteSpan bytes);

  BoxView View() const { return {m_type, m_bytes}; }

 private:
  FourCC m_type = 0;
  std::vector<uint8_t> m_bytes;
};

// A box whose body starts with a 16-byte id.
class PzcUuidBox : public PzcBox {
 public:
  bool Init(ByteSpan bytes);

  ByteSpan Payload() const { return View().bytes.subspan(kUuidHeaderSize); }
};

using UuidBoxes = std::vector<std::shared_ptr<const PzcUuidBox>>;

bool HasUuid(ByteSpan uuidBox, ByteSpan id);
// The first box with that id, or null.
std::shared_ptr<const PzcUuidBox> FindByUuid(const UuidBoxes& boxes, ByteSpan id);

}  // namespace vyr
