#include "tools/clip_maker/colour_space.h"

#include <vector>

namespace vyr::clip_maker {
namespace {

// A transfer curve, tabulated over the square root of the light, where it is almost straight.
class Curve {
 public:
  explicit Curve(double (*lightToSignal)(double)) : m_codes(kSteps + 1) {
    for (int step = 0; step <= kSteps; ++step) {
      const double root = static_cast<double>(step) / kSteps;
      m_codes[step] = static_cast<uint16_t>(lightToSignal(root * root) * kWhiteCode + 0.5);
    }
  }

  Codes operator()(Colour light) const { return {Code(light.x), Code(light.y), Code(light.z)}; }

 private:
  static constexpr int kSteps = 8192;

  uint16_t Code(double light) const {
    return m_codes[static_cast<size_t>(std::sqrt(std::clamp(light, 0.0, 1.0)) * kSteps + 0.5)];
  }

  std::vector<uint16_t> m_codes;
};

double SrgbSignal(double light) {
  return light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
}

double AdobeRgbSignal(double light) { return std::pow(light, 256.0 / 563); }

// The two spaces differ in their green primary only.
Colour InAdobeRgbPrimaries(Colour c) {
  return {0.715163 * c.x + 0.284837 * c.y, c.y, 0.041171 * c.y + 0.958829 * c.z};
}

}  // namespace

Codes Encode(Colour light, ColourSpace space) {
  static const Curve kSrgb(SrgbSignal);
  static const Curve kAdobeRgb(AdobeRgbSignal);
  return space == ColourSpace::kSrgb ? kSrgb(light) : kAdobeRgb(InAdobeRgbPrimaries(light));
}

double SrgbToLight(uint8_t code) {
  const double signal = code / 255.0;
  return signal <= 0.04045 ? signal / 12.92 : std::pow((signal + 0.055) / 1.055, 2.4);
}

}  // namespace vyr::clip_maker
