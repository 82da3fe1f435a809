#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "container/boxes/box.h"
#include "container/boxes/data_handler.h"
#include "container/boxes/track_box.h"

namespace vyr {

// What the parser uses of 'mvhd'.
struct MovieHeader {
  uint32_t timeScale = 0;
  uint32_t duration = 0;
};

// The 'moov' box, split into its children. Lists are in file order.
class PzcMovieBox {
 public:
  // Walks the top-level boxes from `offset`, without reading their bodies, and parses the first
  // 'moov'.
  bool Read(const PzcDataHandler& file, uint64_t offset);
  // False for a malformed header, track or 'uuid' child, and for a track before the header.
  bool Parse(ByteSpan box);

  const std::optional<MovieHeader>& Header() const { return m_header; }
  const std::vector<std::shared_ptr<const PzcTrackBox>>& Tracks() const { return m_tracks; }

  // The first child with that id, or of that type among the remaining children; else null.
  std::shared_ptr<const PzcUuidBox> FindUuidChild(ByteSpan id) const;
  std::shared_ptr<const PzcBox> FindOtherChild(FourCC type) const;

 private:
  bool AddChild(const BoxView& child);

  std::optional<MovieHeader> m_header;
  std::vector<std::shared_ptr<const PzcTrackBox>> m_tracks;
  UuidBoxes m_uuidChildren;
  std::vector<std::shared_ptr<const PzcBox>> m_otherChildren;
};

}  // namespace vyr
