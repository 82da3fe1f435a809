#pragma once

#include <functional>

#include "tools/clip_maker/rig.h"

namespace vyr::test {

// The most vertical error that a calibration may leave, in degrees.
inline constexpr double kLargestVerticalError = 0.03;

// Root mean squares, in degrees.
struct StereoError {
  double vertical;
  double horizontal;
};

// From which point of the recorded picture an eye's output takes a bearing.
using SourceOf = std::function<clip_maker::Vec2(clip_maker::Eye, clip_maker::Bearing)>;

// How far apart the directions really are that the two eyes show at the same bearing, over the
// central 120 degrees (or as much of them as the lens sees), in steps of 4.
StereoError MeasureStereoError(const clip_maker::Recipe& truth, const SourceOf& sourceOf);
StereoError MeasureStereoError(const clip_maker::Recipe& truth, const OPTRA_T& calibration);

}  // namespace vyr::test
