/*
 * Finds the first 'moov' by hopping from one top-level box to the next, loads it whole and sorts
 * its children into tracks, 'uuid' boxes and others. Read hands the bytes to Parse, which passes
 * the children to AddChild in file order. One rejected child fails the whole parse, though
 * children added before it stay in the lists.
 */
#include "container/boxes/movie_box.h"

#include <array>
#include <utility>

#include "container/boxes/timed_box_reader.h"
#include "container/boxes/top_level_box.h"
#include "container/make_shared.h"

namespace vyr {
namespace {

// The real size of the top-level box at `offset`, if it ends within the file.
std::optional<uint64_t> ResolveSize(const PzcDataHandler& file, uint64_t offset,
                                    TopLevelHeader header) {
  // The caller keeps the offset below the file size, so this cannot wrap around.
  const uint64_t available = file.Size() - offset;
  uint64_t size = header.size == TopLevelHeader::kSizeToEndOfFile ? available : header.size;
  uint64_t headerSize = kBoxHeaderSize;
  // Only 'mdat' may use the 64-bit form; its extra field makes the header 8 + 8 = 16 bytes.
  if (header.size == TopLevelHeader::kSizeIs64Bits) {
    std::array<uint8_t, sizeof(uint64_t)> field;
    if (header.type != BoxCode("mdat") || !file.Read(offset + headerSize, field)) {
      return std::nullopt;
    }
    size = ByteReader(field).U64();
    headerSize += field.size();
  }
  // The lower bound also makes the walk in Read advance by at least 8 bytes each time, so it ends.
  if (size < headerSize || size > available) return std::nullopt;
  return size;
}

std::optional<MovieHeader> ReadMovieHeader(const BoxView& box) {
  constexpr size_t kRateToNextTrackId = 80;
  TimedBoxReader reader(box);
  reader.SkipDates();
  const MovieHeader header{.timeScale = reader.U32(), .duration = reader.Time()};
  // Nothing in these bytes is used, but skipping them lets Ok() reject a header that is cut short.
  reader.Skip(kRateToNextTrackId);
  if (!reader.Ok() || !reader.TimesFit()) return std::nullopt;
  return header;
}

template <typename Box, typename... Arguments>
bool Append(std::vector<std::shared_ptr<const Box>>& boxes, Arguments... arguments) {
  auto box = pzc_make_shared_helper<Box>(arguments...);
  if (!box) return false;
  boxes.push_back(std::move(box));
  return true;
}

}  // namespace

bool PzcMovieBox::Read(const PzcDataHandler& file, uint64_t offset) {
  while (offset < file.Size()) {
    const auto header = ReadTopLevelHeader(file, offset);
    const auto size = header ? ResolveSize(file, offset, *header) : std::nullopt;
    if (!size) return false;
    if (header->type == BoxCode("moov")) {
      // A 'moov' without children is refused, as is one whose size needs more than 32 bits.
      if (*size == kBoxHeaderSize || !std::in_range<uint32_t>(*size)) return false;
      const auto bytes = file.ReadBlock(offset, *size);
      return bytes && Parse(*bytes);
    }
    offset += *size;
  }
  return false;
}

bool PzcMovieBox::Parse(ByteSpan box) {
  for (PzcBoxCursor children(box); const auto child = children.Next();) {
    if (!AddChild(*child)) return false;
  }
  return true;
}

bool PzcMovieBox::AddChild(const BoxView& child) {
  switch (child.type) {
    case BoxCode("mvhd"):
      m_header = ReadMovieHeader(child);
      return m_header.has_value();
    case BoxCode("trak"):
      // Tracks are accepted only once the movie header has been read, so the order of children
      // matters here.
      return m_header && Append(m_tracks, child.bytes);
    case BoxCode("uuid"):
      return Append(m_uuidChildren, child.bytes);
    default:
      return Append(m_otherChildren, child.bytes);
  }
}

std::shared_ptr<const PzcUuidBox> PzcMovieBox::FindUuidChild(ByteSpan id) const {
  return FindByUuid(m_uuidChildren, id);
}

std::shared_ptr<const PzcBox> PzcMovieBox::FindOtherChild(FourCC type) const {
  for (const auto& child : m_otherChildren) {
    if (child->View().type == type) return child;
  }
  return nullptr;
}

}  // namespace vyr
