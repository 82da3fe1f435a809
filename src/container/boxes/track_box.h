#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "container/boxes/edit_list_box.h"
#include "container/boxes/media_box.h"

namespace vyr {

// What the parser uses of 'tkhd'.
struct TrackHeader {
  bool enabled = false;
  uint32_t trackId = 0;
  uint32_t duration = 0;  // in the movie's time scale
};

// A 'trak' box.
class PzcTrackBox {
 public:
  // False without a whole track header and for a child that cannot be read.
  bool Init(ByteSpan box);

  const TrackHeader& Header() const { return *m_header; }
  // Null when the track has no 'mdia', or no 'edts'.
  const std::shared_ptr<const PzcMediaBox>& Media() const { return m_media; }
  const std::shared_ptr<const PzcEditListBox>& EditList() const { return m_editList; }

 private:
  bool AddChild(const BoxView& child);

  std::optional<TrackHeader> m_header;
  std::shared_ptr<const PzcMediaBox> m_media;
  std::shared_ptr<const PzcEditListBox> m_editList;
};

}  // namespace vyr
