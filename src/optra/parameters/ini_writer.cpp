/*
 * Writes a section line by line, heading first and then the items in their order. Each line is
 * built and measured whole before it is written, so an overlong one leaves no fragment in the
 * file, and a false result passes straight up from the first failure.
 */
#include "optra/parameters/ini_writer.h"

#include <optional>

#include "optra/parameters/number_text.h"
#include "optra/parameters/print_stdout.h"
#include "platform/system.h"

namespace vyr {
namespace {

constexpr size_t kMaxLineLength = 255;
constexpr int kDecimals = 6;
constexpr uint32_t kInsufficientBuffer = 0x8007007A;

// An item whose m_eType was never set holds 0, which is none of the three types, and so gets no
// text.
std::optional<std::string> FormatValue(const OptraIniItem& item) {
  switch (item.m_eType) {
    case OptraIniItem::Type::kInteger:
      return std::to_string(item.integer);
    case OptraIniItem::Type::kFloat:
      return FormatFixed(item.real, kDecimals);
    case OptraIniItem::Type::kString:
      return '"' + item.text + '"';
  }
  PrintStdout("Error : m_eType = %d \n", static_cast<int>(item.m_eType));
  return std::nullopt;
}

bool WriteLine(platform::File& file, const std::string& line, const char* what) {
  if (file.Write(line)) return true;
  PrintStdout("Error : WriteFile(%s) dwError=%u \n", what, platform::LastError());
  return false;
}

bool WriteItem(platform::File& file, const OptraIniItem& item) {
  if (const auto value = FormatValue(item)) {
    const std::string line = item.name + " = " + *value + " ;\r\n";
    // The limit includes the CR LF: "FOV = 5 ;" counts as 11. An overlong line and a missing value
    // share the message below.
    if (line.size() <= kMaxLineLength) return WriteLine(file, line, item.name.c_str());
  }
  PrintStdout("Error : WriteForFile(%s) \n", item.name.c_str());
  return false;
}

}  // namespace

bool WriteIniSection(const OptraIniSection& section, platform::File& file) {
  const std::string heading = '[' + section.name + "]\r\n";
  if (heading.size() > kMaxLineLength) {
    PrintStdout("Error : StringCchPrintfA(section) hr=0x%08X \n", kInsufficientBuffer);
    return false;
  }
  if (!WriteLine(file, heading, "section")) return false;
  for (const OptraIniItem& item : section.items) {
    if (!WriteItem(file, item)) return false;
  }
  return true;
}

}  // namespace vyr
