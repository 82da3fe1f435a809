// The slate stands straight ahead, below the horizon, and glows by itself. From the top it shows
// the frame number in digits, the same number in eight lamps, and a chart of known colours.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/clip_maker/scene/pattern.h"

namespace vyr::clip_maker {

// The middle and half the size of its face, which looks along +z.
inline constexpr Vec3 kSlateCentre = {0, -0.78, -2.7};
inline constexpr Vec2 kSlateHalfSize = {0.88, 0.5};

// The chart in 8-bit sRGB, from left to right.
inline constexpr std::array<std::array<uint8_t, 3>, 6> kChartColours = {{
    {200, 48, 40},
    {56, 168, 72},
    {48, 80, 200},
    {232, 200, 48},
    {128, 128, 128},
    {240, 240, 240},
}};

// The middle of a patch of the chart. A patch is over 4 degrees wide and high.
Vec3 ChartPatchCentre(size_t patch);

// Reads the frame number, modulo 256, from the lamps. `isBright` says whether the picture shows a
// point of the scene nearer to white than to black. A lamp is over 3 degrees wide and high.
int ReadFrameNumber(const std::function<bool(Vec3 point)>& isBright);

// What the slate shows at a point, in metres from its middle.
Colour SlateColour(Vec2 place, int frame);

// Spheres around the digits and lamps that differ between two frames.
std::vector<Sphere> SlateChanges(int frame, int otherFrame);

}  // namespace vyr::clip_maker
