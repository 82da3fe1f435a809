#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "abi/fourcc.h"
#include "container/byte_reader.h"

namespace vyr {

inline constexpr size_t kBoxHeaderSize = 8;       // 32-bit size, type
inline constexpr size_t kFullBoxHeaderSize = 12;  // ... version and flags

// A box inside bytes that somebody else owns.
struct BoxView {
  FourCC type;
  ByteSpan bytes;  // header included

  ByteSpan Body() const { return bytes.subspan(kBoxHeaderSize); }
  // Reads on from an offset within the box.
  ByteReader From(size_t offset) const { return ByteReader(bytes).Skip(offset); }
};

// Walks the children of a box in memory:
//
//   for (PzcBoxCursor children(box); const auto child = children.Next();) ...
//
// A child whose size is below that of a header ends the walk; 64-bit sizes are not recognised.
class PzcBoxCursor {
 public:
  // What becomes of a child that claims more bytes than remain.
  enum class Overrun { kEndWalk, kCut };

  // The first child starts `headerSize` bytes into `box`; 0 walks a bare run of boxes.
  explicit PzcBoxCursor(ByteSpan box, size_t headerSize = kBoxHeaderSize,
                        Overrun overrun = Overrun::kEndWalk)
      : m_rest(ByteReader(box).Skip(headerSize).Rest()), m_overrun(overrun) {}

  std::optional<BoxView> Next();
  // Goes on to the next child of that type.
  std::optional<BoxView> Find(FourCC type);

 private:
  ByteSpan m_rest;
  Overrun m_overrun;
};

// The box that `bytes` starts with, if they hold all of it.
inline std::optional<BoxView> FirstBox(ByteSpan bytes) { return PzcBoxCursor(bytes, 0).Next(); }

inline bool StartsWithBox(ByteSpan bytes, FourCC type) {
  const auto box = FirstBox(bytes);
  return box && box->type == type;
}

}  // namespace vyr
