#pragma once

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/support/environment.h"

namespace vyr::test {

// Runs `body` in a new process, for what a process does only once. Its failed expectations fail the
// calling test, as does a standard error that `errorOutput` does not match. The new process has a
// Sandbox of its own, and runs the test again from its start to get here.
inline void InFreshProcess(const std::function<void()>& body,
                           testing::Matcher<const std::string&> errorOutput = testing::_) {
  const auto runAndExit = [&body] {
    body();
    const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) {
      const testing::TestPartResult& part = result.GetTestPartResult(i);
      std::fprintf(stderr, "line %d: %s\n", part.line_number(), part.message());
    }
    LetEndedThreadsGo();
    std::exit(result.Failed());
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(0), errorOutput);
}

}  // namespace vyr::test
