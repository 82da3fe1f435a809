// Numbers to and from text, the same in every locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// The decimal integer at the start of `text` (after white space); 0 when there is none. Saturates.
int64_t LeadingInteger(std::string_view text);

// The decimal number at the start of `text` (after white space); 0.0 when there is none. A number
// too large for a double is infinite, one too small is zero.
double LeadingDouble(std::string_view text);

// `value` without its fraction, saturated; 0 for what is not a number.
int64_t TruncateToInteger(double value);

// Fixed notation with `decimals` digits after the point.
std::string FormatFixed(double value, int decimals);

// The digits of `bits` in base 2 to 16, upper case, without prefix or leading zeros.
std::string FormatDigits(uint64_t bits, int base);

}  // namespace vyr
