/*
 * Supplies the texts that tune the calibration library, as constants picked by an AlignraSettings
 * value. Both lens texts narrow the general one: the largest misalignment goes from 4 to 3 degrees
 * and the largest parallax from 10 to 5. The special one also takes working_diameter from 1100 to
 * 800 and least_correlation from 0.8 to 0.75. Line ends differ, \n in the raw strings and \r\n in
 * kScreenLens, so whatever reads the texts must take both.
 */
#include "optra/calibration/settings_documents.h"

#include <array>

namespace vyr {
namespace {

// Names and explains every key; the other documents list only what they change.
constexpr std::string_view kGeneral = R"(%YAML:1.0
calib:
  # Where to look, in degrees.
  field_of_view: 170         # of the picture, but never up to the circle's rim
  largest_misalignment: 4    # between the eyes
  largest_parallax: 10       # of the nearest thing worth matching

  # Matching.
  working_diameter: 1100     # the circles are shrunk to at most so many pixels
  search_diameter: 400       # and to at most so many for the first search
  corners_across: 32         # one corner is taken from each cell of such a grid
  least_contrast: 1.5        # at a corner, in 8-bit codes per pixel
  least_correlation: 0.8     # of two patches that match

  # How far the eyes are expected to differ, in degrees. What the picture says little about stays
  # the nearer to the input, the smaller its value here.
  expected_tilt: 2
  expected_pan: 0.1
  expected_roll: 0.3
  expected_offset: 1         # as the angle by which it moves the picture's centre
  expected_scale: 0.005      # a share, not an angle

  # With less there is no calibration.
  agreement_tolerance: 0.25  # degrees by which a match may miss the fit and still agree with it
  least_matches: 24          # that agree
  least_agreement: 0.5       # their share of all matches
  least_yield: 0.15          # their share of all corners; chance alone finds a twin for a few

  # With less the fit is weak, and another picture is worth a try.
  good_matches: 80
  good_uncertainty: 0.03     # degrees of vertical error, all over the field
)";

// A narrow lens hardly tells a pan from depth, and its eyes are close together.
constexpr std::string_view kScreenLens =
    "%YAML:1.0\r\n"
    "calib:\r\n"
    "  largest_misalignment: 3\r\n"
    "  largest_parallax: 5\r\n"
    "  expected_pan: 0.05\r\n"
    "  expected_offset: 0.4\r\n";

// The same lens on a small sensor, whose pictures are noisier.
constexpr std::string_view kScreenLensSpecial = R"(%YAML:1.0
calib:
  largest_misalignment: 3
  largest_parallax: 5
  working_diameter: 800
  least_correlation: 0.75
  expected_pan: 0.05
  expected_offset: 0.4
)";

// The order must be that of AlignraSettings, whose number is the index. One text too many does not
// compile, but one too few would leave an empty view at the end.
constexpr std::array<std::string_view, kAlignraSettingsCount> kDocuments = {kGeneral, kScreenLens,
                                                                            kScreenLensSpecial};

}  // namespace

// A number outside the array makes at() throw std::out_of_range. The view points into a string
// literal and stays valid as long as the module is loaded.
std::string_view GetSettingsDocument(AlignraSettings settings) {
  return kDocuments.at(static_cast<size_t>(settings));
}

}  // namespace vyr
