/*
 * Keeps sections and items in linked lists, finds them by a linear search on their names, and
 * turns an item's text into the type a caller asks for. Values are stored as text and parsed again
 * at each read; the item's type decides how an integer is parsed and which warnings appear. The
 * getters work on the current section, which starts as "@default".
 */
#include "optra/parameters/param_text.h"

#include <algorithm>
#include <limits>

#include "optra/parameters/number_text.h"
#include "optra/parameters/print_stdout.h"

namespace vyr {
namespace {

// The first match wins. The pointer stays valid while other entries are appended, since list nodes
// do not move.
template <typename Named>
Named* FindNamed(std::list<Named>& list, std::string_view name) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const Named& each) { return each.name == name; });
  return found == list.end() ? nullptr : &*found;
}

template <typename Named>
Named& FindOrAppendNamed(std::list<Named>& list, std::string_view name) {
  if (Named* found = FindNamed(list, name)) return *found;
  Named added;
  added.name = name;
  return list.emplace_back(std::move(added));
}

// Null tells the getters to fall back to zero or empty text.
const ParamItem* FindOrWarn(ParamSection& section, const char* itemName) {
  const ParamItem* item = section.FindItem(itemName);
  if (!item) PrintStdout("WARNNING: Not found %s.%s;\n", section.name.c_str(), itemName);
  return item;
}

// A string item is still returned after the warning, and its leading number is used.
const ParamItem* FindNumberOrWarn(ParamSection& section, const char* itemName) {
  const ParamItem* item = FindOrWarn(section, itemName);
  if (item && item->type == ParamType::kString) {
    PrintStdout("WARNNING: ini_get() read string item %s.%s\n", section.name.c_str(), itemName);
  }
  return item;
}

}  // namespace

ParamItem* ParamSection::FindItem(std::string_view itemName) { return FindNamed(items, itemName); }

ParamItem& ParamSection::FindOrCreateItem(std::string_view itemName) {
  return FindOrAppendNamed(items, itemName);
}

// `m_sections` is declared before `m_current` and so is already built when this adds the first
// section to it.
ParamText::ParamText() : m_current(&FindOrCreateIniSection("@default")) {}

ParamSection* ParamText::FindSection(std::string_view name) { return FindNamed(m_sections, name); }

ParamSection& ParamText::FindOrCreateIniSection(std::string_view name) {
  return FindOrAppendNamed(m_sections, name);
}

template <>
int32_t ini_get(ParamText& text, const char* itemName) {
  ParamSection& section = text.CurrentSection();
  const ParamItem* item = FindNumberOrWarn(section, itemName);
  if (!item) return 0;
  const bool isFloat = item->type == ParamType::kFloat;
  if (isFloat) {
    PrintStdout("WARNNING: ini_get() read double item %s.%s\n", section.name.c_str(), itemName);
  }
  // "2.9" in a floating-point item gives 2. An item never assigned has empty text and gives 0
  // without a warning.
  const int64_t value =
      isFloat ? TruncateToInteger(LeadingDouble(item->text)) : LeadingInteger(item->text);
  using Limits = std::numeric_limits<int32_t>;
  // Clamping before the cast keeps the sign: 3000000000 becomes 2147483647 instead of wrapping to
  // a negative number.
  return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

template <>
double ini_get(ParamText& text, const char* itemName) {
  const ParamItem* item = FindNumberOrWarn(text.CurrentSection(), itemName);
  return item ? LeadingDouble(item->text) : 0.0;
}

// Returns the item's own buffer, not a copy; assigning the item or destroying the text invalidates
// it.
template <>
const char* ini_get(ParamText& text, const char* itemName) {
  const ParamItem* item = FindOrWarn(text.CurrentSection(), itemName);
  return item ? item->text.c_str() : "";
}

}  // namespace vyr
