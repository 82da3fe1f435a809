#pragma once

#include <functional>
#include <optional>

#include "abi/lut_library.h"

namespace vyr::lut {

// The way from a recorded signal to the signal of a BT.1886 display, in two halves so that the
// primaries can be changed between them. Signals run from 0 to 1, and so does light, as a share of
// the most that the curve can record.
struct TransferCurve {
  std::function<double(double signal)> toLight;
  // Light is multiplied by its luminance to this power (HLG's system gamma, less one).
  double luminanceExponent = 0;
  std::function<double(double light)> toDisplay;
};

// PQ and HLG are brought down to a display of `displayPeakNits`. None for an unknown code.
std::optional<TransferCurve> MakeTransferCurve(abi::LutTransfer transfer, double displayPeakNits);

}  // namespace vyr::lut
