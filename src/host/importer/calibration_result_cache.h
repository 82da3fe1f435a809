#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "abi/settings_record.h"

namespace vyr {

// Keeps a clip's calibration between the host's question for the settings record's length and its
// request for the record, under the host's key of the import. For use from any thread.
class CalibrationResultCache {
 public:
  bool Contains(uint64_t key) const {
    const std::lock_guard lock(m_mutex);
    return m_results.contains(key);
  }

  // An entry that is already there stays.
  void Insert(uint64_t key, const CalibrationResult& result) {
    const std::lock_guard lock(m_mutex);
    m_results.emplace(key, result);
  }

  // Removes the entry and answers it.
  std::optional<CalibrationResult> Take(uint64_t key) {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_results.extract(key);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
  }

 private:
  mutable std::mutex m_mutex;
  std::unordered_map<uint64_t, CalibrationResult> m_results;
};

}  // namespace vyr
