// One eye's lens and masks, reduced to the numbers that projecting a direction needs.
#pragma once

#include <limits>

namespace vyr {

// A viewing direction of any length: x to the right, y up, the optical axis along -z.
template <typename Real>
struct Direction {
  Real x;
  Real y;
  Real z;
};

// A weight of 1 up to `inner` that falls evenly to 0 at `outer`. By default it never falls.
struct Fade {
  double inner = std::numeric_limits<double>::infinity();
  double outer = std::numeric_limits<double>::infinity();
  double slope = outer > inner ? 1 / (outer - inner) : 0;
};

// The edge of the output's own field of view.
struct FieldEdge {
  enum class Measure { kNone, kRadius, kAngle };

  // What `fade` applies to: the direction's distance from the axis on the plane z = -1, or the
  // angle that belongs to it.
  Measure measure = Measure::kNone;
  Fade fade;
};

// Plain arrays, because the vector code must not call the standard library's inline functions.
struct EyeOptics {
  double rotation[9];
  double maskRotation[9];
  bool maskIsTurned;  // Whether the two rotations differ.

  double viewLimit;  // Radians off the axis; nothing is seen beyond.
  Fade shade;        // Over the radians off the mask's axis.
  Fade lensMask;     // Over the sideways distance from the axis, 1 being 90 degrees.
  FieldEdge field;

  double distortion[6];  // The coefficients as fractions, not per cent.
  double scaleX;         // Source pixels from the axis to 90 degrees off it.
  double scaleY;
  double centreX;  // Where the axis meets the source picture.
  double centreY;
  double sourceWidth;
  double sourceHeight;
};

}  // namespace vyr
