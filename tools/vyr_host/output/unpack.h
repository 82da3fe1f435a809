// Host frames in the forms that files hold.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/importer.h"
#include "tools/vyr_host/editor/frame.h"

namespace vyr::host_tool {

// A YUY2 or v210 frame as the planes Y, Cb and Cr, back to back; the chroma planes are half as
// wide. Passing the same `planes` for every frame saves the time that fresh memory costs.
template <typename Sample>
void ToPlanar422(const OpaqueHostFrame& frame, std::vector<Sample>& planes);

// Any frame as 8-bit RGB rows, top first. A movie's matrix and range are undone, nothing else.
std::vector<uint8_t> ToRgb24(const OpaqueHostFrame& frame, const ColorProfileRecord& colour);

}  // namespace vyr::host_tool
