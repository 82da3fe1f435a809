/*
 * Finds the 'esds' box of an 'mp4a' entry. Parse reads the fixed sound fields, steps over as many
 * bytes as their version takes, and has FindEsds search the boxes behind them.
 */
#include "container/codec/aac_entry.h"

#include <algorithm>
#include <array>

#include "container/boxes/box_cursor.h"

namespace vyr {

bool QnpAACEntry::Parse(ByteSpan bytes) {
  constexpr std::array<size_t, 3> kFixedSizeOfVersion = {36, 52, 72};
  m_sound = ReadSoundEntry(bytes);
  if (m_sound.version >= kFixedSizeOfVersion.size()) return false;
  // If the entry is shorter than its fixed part, Skip leaves nothing and the search finds no box.
  ByteReader entry(bytes.first(std::min<size_t>(m_sound.size, bytes.size())));
  const auto esds = FindEsds(entry.Skip(kFixedSizeOfVersion[m_sound.version]).Rest());
  m_esds = CopyOf(esds.value_or(ByteSpan()));
  return esds.has_value();
}

std::optional<ByteSpan> QnpAACEntry::FindEsds(ByteSpan boxes) {
  constexpr auto kCut = PzcBoxCursor::Overrun::kCut;
  // Not recursion: a file can nest 'wave' boxes deeper than the stack reaches.
  std::vector<PzcBoxCursor> walks = {PzcBoxCursor(boxes, 0, kCut)};
  // The last walk is the innermost. When it runs out, its parent goes on behind the 'wave' box.
  while (!walks.empty()) {
    const auto box = walks.back().Next();
    if (!box) {
      walks.pop_back();
    } else if (box->type == BoxCode("esds")) {
      return box->bytes;
    } else if (box->type == BoxCode("wave")) {
      walks.emplace_back(box->bytes, kBoxHeaderSize, kCut);
    }
  }
  return std::nullopt;
}

}  // namespace vyr
