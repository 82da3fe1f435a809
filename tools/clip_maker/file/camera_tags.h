#pragma once

#include <cstdint>

#include "clipinfo/optra_record.h"
#include "tools/clip_maker/file/tiff_writer.h"
#include "tools/clip_maker/recipe.h"

namespace vyr::clip_maker {

// The Exif data of a clip. A test may change it before it is written.
struct CameraTags {
  TiffDirectory ifd0;
  TiffDirectory exif;
  TiffDirectory makerNote;
};

// What the camera writes about itself, its lens and the recording. A movie states its own size.
CameraTags CameraTagsOf(const Recipe& recipe, uint32_t movieFileSize = 0);

// The 320 bytes of maker-note tag 0x4033.
Bytes WriteCalibrationRecord(const OPTRA_T& calibration);

// The JPEG file with the tags as its first segment.
Bytes WithTags(ByteView jpeg, const CameraTags& tags);

}  // namespace vyr::clip_maker
