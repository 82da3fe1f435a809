#include "optra/projection/pass_through.h"

#include <cmath>

namespace vyr {
namespace {

struct FittedPixel {
  SourcePoint point;
  bool inLeftHalf;  // Of the output.
  double pitch;     // Nanometres per source pixel.
  double middle;    // The source column between the two circles.
};

// Half of the output pixels that the fitted picture leaves free.
double Margin(int outputSize, double fittedSize) {
  return std::trunc((outputSize - fittedSize) / 2);
}

FittedPixel Fit(const OPTRA_T& r, double column, double row) {
  const double width = r.PIX_input_width;
  const double height = r.PIX_input_height;
  const bool fillsWidth = width / height > static_cast<double>(r.output_width) / r.output_height;
  const double scale = fillsWidth ? width / r.output_width : height / r.output_height;
  const double fittedWidth = fillsWidth ? r.output_width : std::trunc(width / scale);
  if (fillsWidth) {
    row -= Margin(r.output_height, std::trunc(height / scale));
  } else {
    column -= Margin(r.output_width, fittedWidth);
  }

  const double pitch = r.AOV_input_width / width;
  const double middle =
      ((r.left_img_c_center_X + r.right_img_c_center_X) * 0.5 + r.AOV_input_width * 0.5) / pitch;
  const double fromMiddle = column - fittedWidth * 0.5;
  return {{fromMiddle * scale + middle, row * scale, 1}, fromMiddle < 0, pitch, middle};
}

// How far each half moves: the distance between the circles, or less when the right eye's circle
// is cut off by the picture's edge.
double ExchangeShift(const OPTRA_T& r, const FittedPixel& fitted) {
  const double radius = r.img_c_diameter * 0.5 / fitted.pitch;
  const auto circleStart = [&](double centre) {
    return centre / fitted.pitch + fitted.middle - radius;
  };
  if (circleStart(r.right_img_c_center_X) < 0) return circleStart(r.left_img_c_center_X);
  return (r.left_img_c_center_X - r.right_img_c_center_X) / fitted.pitch;
}

}  // namespace

EOptraResult PassThroughDual(const OPTRA_T& record, SourcePoint& point, int column, int row) {
  const FittedPixel fitted = Fit(record, column, row);
  const double shift = ExchangeShift(record, fitted);
  point = fitted.point;
  point.x += point.x < fitted.middle ? shift : -shift;
  const bool valid = fitted.inLeftHalf
                         ? point.x >= fitted.middle && point.x <= record.PIX_input_width
                         : point.x >= 0 && point.x < fitted.middle;
  if (valid) return EOptraResult::kHasSource;
  point = {};
  return EOptraResult::kNoSource;
}

EOptraResult PassThroughSingle(const OPTRA_T& record, SourcePoint& point, int column, int row) {
  point = Fit(record, column, row).point;
  const bool inside = point.x >= 0 && point.x < record.PIX_input_width && point.y >= 0 &&
                      point.y < record.PIX_input_height;
  return inside ? EOptraResult::kHasSource : EOptraResult::kNoSource;
}

}  // namespace vyr
