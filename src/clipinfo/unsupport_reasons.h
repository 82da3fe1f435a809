#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace vyr {

// Why a clip is not supported.
enum class UnsupportReasonCode : int32_t {
  kNotSupported = 1,  // every reason without a code of its own
  kMn0001_57Value = 2,
  kMn0093_38Set = 3,
  kCompactLensOnWideCamera = 4,  // the camera takes the wide pair, the clip has the compact one
  kWideLensOnCompactCamera = 5,
  kLensNotPaired = 6,  // the lens is known, but not for this camera
  kScreenLensOnWideCamera = 7,
};

using UnsupportReasonSet = std::set<UnsupportReasonCode>;

// A snapshot of a manager's reasons, in ascending order.
class KroUnsupportReasonList {
 public:
  virtual ~KroUnsupportReasonList() = default;
  virtual size_t GetCount() const = 0;
  // kNotSupported for an index that is not below the count.
  virtual UnsupportReasonCode GetReason(size_t index) const = 0;
};

class KroUnsupportReasonListImpl final : public KroUnsupportReasonList {
 public:
  // The list is empty when there is no memory for it.
  explicit KroUnsupportReasonListImpl(const UnsupportReasonSet& reasons) noexcept;

  size_t GetCount() const override { return m_reasons.size(); }
  UnsupportReasonCode GetReason(size_t index) const override;

 private:
  std::vector<UnsupportReasonCode> m_reasons;
};

}  // namespace vyr
