/*
 * Converts between numbers and text with std::from_chars and std::to_chars, which ignore the
 * locale, so the decimal separator is always a point. The reading functions take the number at the
 * front of a text and ignore what follows; without a number they give 0, and values out of range
 * go to the nearest limit, an infinity or zero.
 */
#include "optra/parameters/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vyr {
namespace {

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
constexpr int64_t kSmallest = std::numeric_limits<int64_t>::min();

// Drops what may stand before a number and std::from_chars does not take.
std::string_view SkipToNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  // In "+-5" the plus stays, so the text holds no number and reads as 0 rather than -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

// For a decimal number that no double can hold: whether it is too large rather than too small.
bool IsTooLarge(std::string_view number) {
  const size_t exponentAt = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, exponentAt);
  const auto point = static_cast<int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  const auto firstDigit = static_cast<int64_t>(mantissa.find_first_of("123456789"));
  // LeadingInteger also accepts the plus of "e+400" and clamps an exponent too long for 64 bits.
  const int64_t exponent =
      exponentAt == std::string_view::npos ? 0 : LeadingInteger(number.substr(exponentAt + 1));
  // Compares the power of ten with the place of the first nonzero digit: "1e400" gives 400 > 0 -
  // 1, too large; "0.001e-400" gives -400 > 4 - 1, false. Being one place off is harmless this far
  // from 1.
  return exponent > firstDigit - point;
}

}  // namespace

int64_t LeadingInteger(std::string_view text) {
  text = SkipToNumber(text);
  int64_t value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  // When no number is found, from_chars leaves the initial 0 in place.
  if (parsed.ec != std::errc::result_out_of_range) return value;
  return text.starts_with('-') ? kSmallest : kLargest;
}

double LeadingDouble(std::string_view text) {
  text = SkipToNumber(text);
  double value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  if (parsed.ec != std::errc::result_out_of_range) return value;
  // parsed.ptr ends the view at the number, so a point or an "e" in later text is not mistaken for
  // part of it.
  value = IsTooLarge({text.data(), parsed.ptr}) ? std::numeric_limits<double>::infinity() : 0.0;
  return text.starts_with('-') ? -value : value;
}

int64_t TruncateToInteger(double value) {
  // 2^63 is exact as a double, while the largest integer is not. Values at or beyond it must not
  // reach the cast, which would be undefined.
  constexpr double kLimit = 0x1p63;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return kLargest;
  if (value <= -kLimit) return kSmallest;
  return static_cast<int64_t>(value);
}

std::string FormatFixed(double value, int decimals) {
  // The sign, the digits before the point, and the point.
  constexpr int kWholePart = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1;
  // Room for the longest double, 311 characters plus the decimals, so to_chars cannot run out.
  std::string text(static_cast<size_t>(kWholePart + decimals), '\0');
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::fixed, decimals);
  text.resize(static_cast<size_t>(written.ptr - text.data()));
  return text;
}

std::string FormatDigits(uint64_t bits, int base) {
  const auto radix = static_cast<uint64_t>(base);
  std::string digits;
  // Runs at least once, so 0 gives "0". Digits come out lowest first and go in at the front: 6 in
  // base 2 yields 0, 1, 1 and reads "110".
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[bits % radix]);
    bits /= radix;
  } while (bits != 0);
  return digits;
}

}  // namespace vyr
