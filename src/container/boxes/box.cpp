/*
 * Keeps private copies of boxes, which therefore outlive the buffer they came from, and splits a
 * 'uuid' box into id and payload. PzcUuidBox::Init tries the split once, and its success lets Id()
 * and Payload() dereference the result unchecked.
 */
#include "container/boxes/box.h"

#include <algorithm>

namespace vyr {

std::optional<tagPZC_UUID_BOX> tagPZC_UUID_BOX::Split(ByteSpan box) {
  ByteReader reader(box);
  const ByteSpan id = reader.Skip(kBoxHeaderSize).Bytes(kIdSize);
  if (!reader.Ok()) return std::nullopt;
  return tagPZC_UUID_BOX{.id = id, .payload = reader.Rest()};
}

bool PzcBox::Init(ByteSpan bytes) {
  const auto box = FirstBox(bytes);
  if (box) m_box = {box->type, CopyOf(box->bytes)};
  return box.has_value();
}

bool PzcUuidBox::Init(ByteSpan bytes) {
  return PzcBox::Init(bytes) && tagPZC_UUID_BOX::Split(View().bytes);
}

std::shared_ptr<const PzcUuidBox> FindByUuid(const UuidBoxes& boxes, ByteSpan id) {
  for (const auto& box : boxes) {
    if (std::ranges::equal(box->Id(), id)) return box;
  }
  return nullptr;
}

}  // namespace vyr
