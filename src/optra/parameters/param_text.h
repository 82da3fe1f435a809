// A parameter text after it has run: ordered sections of ordered, typed items.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace vyr {

enum class ParamType { kUnassigned = 0, kInteger = 2, kFloat = 3, kString = 4 };

struct ParamItem {
  std::string name;
  std::string text;  // The value, whatever its type; empty while never assigned.
  ParamType type = ParamType::kUnassigned;
};

// Names are compared byte by byte. Items and sections stay where they are as others are added.
struct ParamSection {
  std::string name;
  std::list<ParamItem> items;

  ParamItem* FindItem(std::string_view itemName);
  // A missing item is appended, never assigned.
  ParamItem& FindOrCreateItem(std::string_view itemName);
};

class ParamText {
 public:
  // Starts with one section, "@default", which is current.
  ParamText();
  ParamText(const ParamText&) = delete;
  ParamText& operator=(const ParamText&) = delete;

  const std::list<ParamSection>& Sections() const { return m_sections; }
  ParamSection* FindSection(std::string_view name);
  // A missing section is appended, empty.
  ParamSection& FindOrCreateIniSection(std::string_view name);

  // The section that unqualified item names refer to. `section` must be one of this text's.
  ParamSection& CurrentSection() { return *m_current; }
  void SetCurrentSection(ParamSection& section) { m_current = &section; }

 private:
  std::list<ParamSection> m_sections;
  ParamSection* m_current;
};

// The value of an item of the current section as int32_t (saturated), double or its own text. A
// missing item reads as zero or empty. That, a string read as a number and a floating-point value
// read as an integer each print a warning.
template <typename T>
T ini_get(ParamText& text, const char* itemName) = delete;
template <>
int32_t ini_get(ParamText& text, const char* itemName);
template <>
double ini_get(ParamText& text, const char* itemName);
template <>
const char* ini_get(ParamText& text, const char* itemName);

}  // namespace vyr
