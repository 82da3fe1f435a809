#pragma once

#include <optional>
#include <string_view>

namespace vyr::alignra {

// The tuning of a calibration. Angles are degrees. The settings documents name each member in
// snake case and explain it.
struct Settings {
  double fieldOfView = 170;
  double largestMisalignment = 4;
  double largestParallax = 10;

  double workingDiameter = 1100;
  double searchDiameter = 400;
  double cornersAcross = 32;
  double leastContrast = 1.5;
  double leastCorrelation = 0.8;

  double expectedTilt = 2;
  double expectedPan = 0.1;
  double expectedRoll = 0.3;
  double expectedOffset = 1;
  double expectedScale = 0.005;

  double agreementTolerance = 0.25;
  double leastMatches = 24;
  double leastAgreement = 0.5;
  double leastYield = 0.15;
  double goodMatches = 80;
  double goodUncertainty = 0.03;

  bool operator==(const Settings&) const = default;
};

// Reads the "calib:" mapping of a YAML 1.0 document. A missing key keeps its default and an unknown
// one is skipped. Nothing comes back for another kind of text, or for a value out of its range.
std::optional<Settings> ParseSettings(std::string_view document);

}  // namespace vyr::alignra
