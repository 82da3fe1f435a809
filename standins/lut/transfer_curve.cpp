#include "standins/lut/transfer_curve.h"

#include <algorithm>
#include <cmath>

namespace vyr::lut {
namespace {

// BT.1886 with a black of zero.
constexpr double kDisplayGamma = 2.4;
double DisplayToLight(double signal) { return std::pow(signal, kDisplayGamma); }
double LightToDisplay(double light) { return std::pow(light, 1 / kDisplayGamma); }

// BT.2100, table 4.
constexpr double kPqPeakNits = 10000;
constexpr double kPqM1 = 2610.0 / 16384;
constexpr double kPqM2 = 2523.0 / 4096 * 128;
constexpr double kPqC1 = 3424.0 / 4096;
constexpr double kPqC2 = 2413.0 / 4096 * 32;
constexpr double kPqC3 = 2392.0 / 4096 * 32;

double PqToLight(double signal) {
  const double root = std::pow(signal, 1 / kPqM2);
  return std::pow(std::max(root - kPqC1, 0.0) / (kPqC2 - kPqC3 * root), 1 / kPqM1);
}

double NitsToPq(double nits) {
  const double power = std::pow(nits / kPqPeakNits, kPqM1);
  return std::pow((kPqC1 + kPqC2 * power) / (1 + kPqC3 * power), kPqM2);
}

// BT.2100, table 5, for its reference display.
constexpr double kHlgPeakNits = 1000;
constexpr double kHlgSystemGamma = 1.2;

double HlgToLight(double signal) {
  constexpr double kA = 0.17883277, kB = 0.28466892, kC = 0.55991073;
  return signal <= 0.5 ? signal * signal / 3 : (std::exp((signal - kC) / kA) + kB) / 12;
}

// The EETF of BT.2408, annex 5, applied to each component: light is kept up to a knee, above which
// a Hermite spline in the PQ domain takes the source's peak to the display's.
struct HighlightRollOff {
  double sourcePeakNits;
  double displayPeakNits;

  double operator()(double light) const {
    const double sourcePeak = NitsToPq(sourcePeakNits);
    const double displayPeak = NitsToPq(displayPeakNits) / sourcePeak;
    const double knee = 1.5 * displayPeak - 0.5;
    double level = NitsToPq(light * sourcePeakNits) / sourcePeak;
    if (level > knee) {
      const double t = (level - knee) / (1 - knee), t2 = t * t, t3 = t2 * t;
      level = (2 * t3 - 3 * t2 + 1) * knee + (t3 - 2 * t2 + t) * (1 - knee) +
              (3 * t2 - 2 * t3) * displayPeak;
    }
    return LightToDisplay(PqToLight(level * sourcePeak) * kPqPeakNits / displayPeakNits);
  }
};

// The maker's log curves are not published; these are our own. With scene light x counted in
// diffuse whites,
//
//   signal = black + (1 - black) * log(1 + toe * x) / log(1 + toe * headroom).
//
// The display gets Reinhard's curve with its white at the headroom, so that no recorded highlight
// is clipped and mid grey lands at 46 %.
TransferCurve LogCurve(double toe, double headroom) {
  static constexpr double kBlack = 1.0 / 16;
  const auto toLight = [=](double signal) {
    const double exponent = (signal - kBlack) / (1 - kBlack);
    return (std::pow(1 + toe * headroom, exponent) - 1) / (toe * headroom);
  };
  const auto toDisplay = [=](double light) {
    const double x = light * headroom;
    return LightToDisplay(x * (1 + x / (headroom * headroom)) / (1 + x));
  };
  return {.toLight = toLight, .toDisplay = toDisplay};
}

}  // namespace

std::optional<TransferCurve> MakeTransferCurve(abi::LutTransfer transfer, double displayPeakNits) {
  using enum abi::LutTransfer;
  switch (transfer) {
    case kBt709:
      return TransferCurve{.toLight = DisplayToLight, .toDisplay = LightToDisplay};
    case kPq:
      return TransferCurve{.toLight = PqToLight,
                           .toDisplay = HighlightRollOff{kPqPeakNits, displayPeakNits}};
    case kHlg:
      return TransferCurve{.toLight = HlgToLight,
                           .luminanceExponent = kHlgSystemGamma - 1,
                           .toDisplay = HighlightRollOff{kHlgPeakNits, displayPeakNits}};
    case kQlog1:
      return LogCurve(/*toe=*/16, /*headroom=*/8);
    case kQlog2:
    case kGhvcQlog2:
      return LogCurve(/*toe=*/64, /*headroom=*/32);
    case kQlog3:
    case kGhvcQlog3:
      return LogCurve(/*toe=*/32, /*headroom=*/16);
  }
  return std::nullopt;
}

}  // namespace vyr::lut
