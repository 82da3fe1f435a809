// Writes a section of a parameter text: ASCII, one statement a line, lines ending in CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file.h"

namespace vyr {

// The field that `m_eType` names holds the value.
struct OptraIniItem {
  enum class Type { kInteger = 1, kFloat = 2, kString = 3 };

  std::string name;
  Type m_eType = {};
  int32_t integer = 0;
  double real = 0;        // Written with six decimals.
  std::string text = {};  // Written between double quotes as it is.
};

struct OptraIniSection {
  std::string name;
  std::vector<OptraIniItem> items;
};

// A failed write and a line of more than 255 characters are reported on standard output and end the
// writing; the lines before stay in the file.
bool WriteIniSection(const OptraIniSection& section, platform::File& file);

}  // namespace vyr
