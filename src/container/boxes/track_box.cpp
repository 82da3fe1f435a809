/*
 * Builds a track from the children of a 'trak' box. Init walks them in stored order and AddChild
 * hands each known type to its reader; the first one that fails ends the walk. Other types are
 * passed over, and of two children of one type the later one counts.
 */
#include "container/boxes/track_box.h"

#include "container/boxes/timed_box_reader.h"
#include "container/make_shared.h"

namespace vyr {
namespace {

std::optional<TrackHeader> ReadTrackHeader(const BoxView& box) {
  constexpr uint32_t kEnabledFlag = 1;
  // Skipped rather than ignored, so that a header cut short before its end clears Ok() and is
  // refused below.
  constexpr size_t kReservedToHeight = 60;
  TimedBoxReader reader(box);
  TrackHeader header;
  header.enabled = (reader.Flags() & kEnabledFlag) != 0;
  reader.SkipDates();
  header.trackId = reader.U32();
  reader.Skip(sizeof(uint32_t));
  header.duration = reader.Time();
  reader.Skip(kReservedToHeight);
  if (!reader.Ok() || !reader.TimesFit()) return std::nullopt;
  return header;
}

}  // namespace

bool PzcTrackBox::Init(ByteSpan box) {
  for (PzcBoxCursor children(box); const auto child = children.Next();) {
    if (!AddChild(*child)) return false;
  }
  // A track without 'mdia' or 'edts' still passes.
  return m_header.has_value();
}

bool PzcTrackBox::AddChild(const BoxView& child) {
  switch (child.type) {
    case BoxCode("tkhd"):
      m_header = ReadTrackHeader(child);
      return m_header.has_value();
    case BoxCode("mdia"):
      m_media = pzc_make_shared_helper<PzcMediaBox>(child.bytes);
      return m_media != nullptr;
    case BoxCode("edts"):
      m_editList = pzc_make_shared_helper<PzcEditListBox>(child.bytes);
      return m_editList != nullptr;
    default:
      return true;
  }
}

}  // namespace vyr
