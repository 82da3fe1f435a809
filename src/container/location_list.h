#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "container/variant.h"

namespace vyr {

// The only kind of location that can be opened.
inline constexpr int32_t kLocalFileLocation = 0;

struct PzcLocationEntry {
  PzcVAR path;  // a wide string
  int32_t kind = kLocalFileLocation;
};

// The files of one recording, in recording order.
class PzcLocationList {
 public:
  PzcLocationList() = default;
  PzcLocationList(std::initializer_list<std::u16string_view> paths) {
    for (const std::u16string_view path : paths) Add({PzcVAR(path)});
  }

  void Add(PzcLocationEntry entry) { m_entries.push_back(std::move(entry)); }

  // 0 when the number does not fit.
  uint32_t GetCount() const {
    return std::in_range<uint32_t>(m_entries.size()) ? static_cast<uint32_t>(m_entries.size()) : 0;
  }
  const PzcLocationEntry& operator[](uint32_t index) const { return m_entries[index]; }

 private:
  std::vector<PzcLocationEntry> m_entries;
};

}  // namespace vyr
