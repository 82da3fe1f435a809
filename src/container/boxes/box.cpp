#include "container/boxes/box.h"

#include <algorithm>

namespace vyr {

bool PzcBox::Init(ByteSpan bytes) {
  const auto box = FirstBox(bytes);
  if (!box) return false;
  m_type = box->type;
  m_bytes = CopyOf(box->bytes);
  return true;
}

bool PzcUuidBox::Init(ByteSpan bytes) {
  return PzcBox::Init(bytes) && View().bytes.size() >= kUuidHeaderSize;
}

bool HasUuid(ByteSpan uuidBox, ByteSpan id) {
  const auto stored = Slice(uuidBox, kBoxHeaderSize, kUuidHeaderSize - kBoxHeaderSize);
  return stored && std::ranges::equal(*stored, id);
}

std::shared_ptr<const PzcUuidBox> FindByUuid(const UuidBoxes& boxes, ByteSpan id) {
  for (const auto& box : boxes) {
    if (HasUuid(box->View().bytes, id)) return box;
  }
  return nullptr;
}

}  // namespace vyr
