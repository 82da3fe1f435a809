#include "standins/alignra/calibrate.h"

#include <cmath>

namespace vyr::alignra {
namespace {

bool IsPicture(const CalibImage& image) {
  return image.pixels && image.width > 0 && image.height > 0 && image.stride / 3 >= image.width;
}

// Two circles, apart, of a size that makes sense in this picture. What is not a number fails.
bool IsLensPairOf(const CalibImage& image, const OPTRA_T& c) {
  if (c.PIX_input_width != image.width || c.PIX_input_height != image.height) return false;
  const double share = c.img_c_diameter / c.AOV_input_width;
  const double degrees = c.FOV / kMillidegreesPerDegree;
  if (!(share > 0.05 && share < 1 && degrees >= 20 && degrees <= 360)) return false;

  const LensPair lenses(c);
  const double straight = share * image.width / 2;
  const auto fits = [&](const Lens& lens) {
    return std::abs(lens.RadiusAt(Radians(degrees) / 2) / straight - 1) < 0.5;
  };
  return fits(lenses.left) && fits(lenses.right) &&
         (lenses.left.Centre() - lenses.right.Centre()).norm() > straight;
}

int32_t Judge(const Fit& fit, const Matching& matching, const Settings& settings) {
  const auto agreeing = static_cast<double>(fit.agreeing);
  if (agreeing < settings.leastMatches ||
      agreeing < settings.leastAgreement * static_cast<double>(matching.matches.size()) ||
      agreeing < settings.leastYield * static_cast<double>(matching.corners)) {
    return kCalibTooFewMatches;
  }
  const bool good = agreeing >= settings.goodMatches && fit.uncertainty <= settings.goodUncertainty;
  return good ? kCalibSuccess : kCalibWeakFit;
}

}  // namespace

Verdict Calibrate(const CalibImage& image, const OPTRA_T& calibration, const Settings& settings) {
  if (!IsPicture(image)) return {kBadArgument};
  if (!IsLensPairOf(image, calibration)) return {kBadLens};
  const Matching matching = FindMatches(image, calibration, settings);
  const Fit fit = FitEpipolarPlanes(matching.matches, calibration, settings);
  return {Judge(fit, matching, settings), matching.matches.size(), fit};
}

}  // namespace vyr::alignra
