#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vyr {

// A row of a table that says what a number read from a file stands for.
template <class Meaning>
struct CodeRow {
  int64_t code;
  Meaning meaning;
};

template <class Meaning, size_t N>
constexpr std::optional<Meaning> LookUpCode(const CodeRow<Meaning> (&table)[N], int64_t code) {
  for (const CodeRow<Meaning>& row : table) {
    if (row.code == code) return row.meaning;
  }
  return std::nullopt;
}

}  // namespace vyr
