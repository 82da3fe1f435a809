#pragma once

#include <concepts>
#include <cstddef>
#include <optional>

namespace vyr {

// The product of the factors as a size; none when it is negative or does not fit.
constexpr std::optional<size_t> CheckedProduct(std::integral auto... factors) {
  size_t product = 1;
  if ((__builtin_mul_overflow(product, factors, &product) || ...)) return std::nullopt;
  return product;
}

}  // namespace vyr
