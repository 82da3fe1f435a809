// Writes the package's two ICC profiles from their published primaries and curves.
//
// Usage: make_profiles FOLDER

#include <array>
#include <cstdio>
#include <string>

#include "standins/colour_matching/lcms_handles.h"

namespace vyr::colour_matching {
namespace {

struct ColorSpace {
  const char* fileName;
  const char* description;
  cmsCIExyYTRIPLE primaries;
  int curveType;  // Little CMS's number of the parametric curve.
  std::array<double, 5> curveParameters;
};

constexpr int kPowerCurve = 1;
// From the fifth parameter upwards this curve is (a * x + b) ^ g, and below it c * x, with the
// parameters in the order g, a, b, c, d. For sRGB the pieces meet at 0.04045, where both give
// about 0.00313.
constexpr int kPowerCurveWithLinearToe = 4;
constexpr cmsCIExyY kD65 = {0.3127, 0.3290, 1};

// Parameters that are not listed become 0. The pure power curve reads just the first, 563 / 256,
// about 2.2.
constexpr ColorSpace kColorSpaces[] = {
    // IEC 61966-2-1.
    {"sRGB Profile.icc",
     "sRGB",
     {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}},
     kPowerCurveWithLinearToe,
     {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045}},
    // The primaries of IEC 61966-2-5, with the exponent that Exif's optional colour space uses.
    {"AdobeRGB.icc",
     "AdobeRGB",
     {{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}},
     kPowerCurve,
     {563.0 / 256}},
};

// One curve serves red, green and blue. The profile is declared last, so it closes before the
// curve and the text are freed.
bool WriteProfile(const ColorSpace& space, const std::string& path) {
  const ToneCurve curve(
      cmsBuildParametricToneCurve(nullptr, space.curveType, space.curveParameters.data()));
  const LocalisedText description(cmsMLUalloc(nullptr, 1));
  if (!curve || !description) return false;
  cmsToneCurve* const curves[] = {curve.get(), curve.get(), curve.get()};
  const Profile profile(cmsCreateRGBProfile(&kD65, &space.primaries, curves));
  // The description tag replaces the generic text that Little CMS puts into a profile it builds,
  // so it must be written before saving.
  return profile && cmsMLUsetASCII(description.get(), "en", "US", space.description) &&
         cmsWriteTag(profile.get(), cmsSigProfileDescriptionTag, description.get()) &&
         cmsSaveProfileToFile(profile.get(), path.c_str());
}

}  // namespace
}  // namespace vyr::colour_matching

// Exits with 2 for wrong usage and 1 at the first profile that fails, leaving those already
// written in place. The folder must exist.
int main(int argc, char** argv) {
  using namespace vyr::colour_matching;
  if (argc != 2) {
    std::fputs("usage: make_profiles FOLDER\n", stderr);
    return 2;
  }
  for (const ColorSpace& space : kColorSpaces) {
    const std::string path = std::string(argv[1]) + "/" + space.fileName;
    if (!WriteProfile(space, path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
