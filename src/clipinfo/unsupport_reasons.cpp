/*
 * Copies the ordered set into a vector for access by index, which keeps the codes ascending and
 * free of duplicates.
 */
#include "clipinfo/unsupport_reasons.h"

#include <new>

namespace vyr {

KroUnsupportReasonListImpl::KroUnsupportReasonListImpl(const UnsupportReasonSet& reasons) noexcept {
  try {
    m_reasons.assign(reasons.begin(), reasons.end());
  } catch (const std::bad_alloc&) {
    m_reasons.clear();
  }
}

UnsupportReasonCode KroUnsupportReasonListImpl::GetReason(size_t index) const {
  return index < m_reasons.size() ? m_reasons[index] : UnsupportReasonCode::kNotSupported;
}

}  // namespace vyr
