#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "clipinfo/clip_records.h"

namespace vyr {

// Maker-note values that no record hands out.
struct MakerNoteValues {
  bool mn4023Unsupported = false;  // element 1 of the tag is 1
  bool mn402BUnsupported = false;
  std::optional<uint16_t> mn0001_57;
  std::optional<uint16_t> mn0093_38;
  std::optional<uint16_t> mn0093_28;  // the calibration index pair
  std::optional<uint16_t> mn0093_29;
  std::optional<uint16_t> vrClearSetting;
};

// Everything that a manager read from its file. The support decision, the display items and the
// properties are derived from it.
struct ClipContents {
  BasicFileInfo file;
  MakerNoteValues makerNote;
  BasicStillInfo still;

  BasicVideoInfo video;
  std::vector<BasicAudioInfo> audioTracks;
  BasicTimecodeInfo timecode;
  BasicTimedMetadataInfo timedMetadata;
  uint64_t expectedFileSize = 0;           // as the camera noted it; 0 when it did not
  std::vector<uint8_t> compressorVersion;  // as stored: the text and whatever follows it
};

// Stores a value that was read, and raises its has-flag.
template <class Value, class Field>
void TakeIfRead(const std::optional<Value>& value, bool& hasField, Field& field) {
  if (!value) return;
  hasField = true;
  field = static_cast<Field>(*value);
}

}  // namespace vyr
