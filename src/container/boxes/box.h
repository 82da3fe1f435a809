#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "container/boxes/box_cursor.h"

namespace vyr {

// One whole box as it is in the file.
struct tagPZC_BOX {
  FourCC type = 0;
  std::vector<uint8_t> bytes;  // header included
};

// What follows the header of a 'uuid' box, inside bytes that somebody else owns.
struct tagPZC_UUID_BOX {
  static constexpr size_t kIdSize = 16;

  // Nothing when `box` is too short for an id.
  static std::optional<tagPZC_UUID_BOX> Split(ByteSpan box);

  ByteSpan id;
  ByteSpan payload;
};

// A private copy of a box.
class PzcBox {
 public:
  // Copies the box that `bytes` starts with; false when they do not hold all of it.
  bool Init(ByteSpan bytes);

  BoxView View() const { return {m_box.type, m_box.bytes}; }

 private:
  tagPZC_BOX m_box;
};

// A private copy of a 'uuid' box.
class PzcUuidBox : public PzcBox {
 public:
  // Also false for a box without a whole id.
  bool Init(ByteSpan bytes);

  ByteSpan Id() const { return tagPZC_UUID_BOX::Split(View().bytes)->id; }
  ByteSpan Payload() const { return tagPZC_UUID_BOX::Split(View().bytes)->payload; }
};

using UuidBoxes = std::vector<std::shared_ptr<const PzcUuidBox>>;

// The first box with that id, or null.
std::shared_ptr<const PzcUuidBox> FindByUuid(const UuidBoxes& boxes, ByteSpan id);

}  // namespace vyr
