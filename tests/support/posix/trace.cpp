#include "tests/support/trace.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vyr::test {

std::string TraceOf(const std::function<void()>& action) {
  setenv("VYR_TRACE", "1", /*replace=*/1);
  testing::internal::CaptureStderr();
  action();
  unsetenv("VYR_TRACE");
  return testing::internal::GetCapturedStderr();
}

}  // namespace vyr::test
