#pragma once

#include <utility>

#include "abi/host_suites.h"

namespace vyr {

// One of the host's suites, held until destruction. Empty when the host does not offer it.
template <class Suite>
class AcquiredSuite {
 public:
  // `access` may be null: a host without suites.
  explicit AcquiredSuite(const SuiteAccess* access) {
    const void* suite = nullptr;
    if (!access || access->acquire(Suite::kName, Suite::kVersion, &suite) != kHostSuccess) return;
    m_access = access;
    m_suite = static_cast<const Suite*>(suite);
  }

  AcquiredSuite(AcquiredSuite&& other) noexcept
      : m_access(std::exchange(other.m_access, nullptr)),
        m_suite(std::exchange(other.m_suite, nullptr)) {}
  AcquiredSuite& operator=(AcquiredSuite&&) = delete;

  ~AcquiredSuite() {
    if (m_access) m_access->release(Suite::kName, Suite::kVersion);
  }

  explicit operator bool() const { return m_suite != nullptr; }
  const Suite& operator*() const { return *m_suite; }
  const Suite* operator->() const { return m_suite; }

 private:
  const SuiteAccess* m_access = nullptr;
  const Suite* m_suite = nullptr;
};

}  // namespace vyr
