/*
 * Replaces the global allocation functions by ones with an allowance and repeats a calibration
 * with 0, 1, 2 and more allocations until it succeeds. Each failure on the way must leave the
 * values at their defaults.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "tests/optra/calibration/scripted_library.h"

namespace {

constexpr int64_t kUnlimited = INT64_MAX;

// Once they are used up, every allocation of every thread fails.
std::atomic<int64_t> allocationsLeft = kUnlimited;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
  // Compares the count before it is lowered: with 2 left, two allocations succeed and the third
  // fails, as do later ones, since the count then goes below zero.
  return allocationsLeft-- > 0 ? std::malloc(size) : nullptr;
}
void* operator new(size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace vyr::test {
namespace {

using Calibration = ScriptedLibrary;

// Uses C files only, because a C++ stream or string would draw on the allowance itself.
int32_t AnswerWithoutAllocating(const CalibImage*, const char*, const char*, const char* outputPath,
                                int32_t, CalibResultBlock*) {
  std::FILE* output = std::fopen(outputPath, "wb");
  // The expressions make the reader compute, 4.5 * 2 giving 9, so its own allocations are tried
  // too.
  std::fputs("[OPTRA] left_eye_psi = 4.5 * 2; format_version = \"2.\" + str(31);", output);
  std::fclose(output);
  return kCalibSuccess;
}

TEST_F(Calibration, FailsWithoutValuesWhereverMemoryRunsOut) {
  library = std::make_shared<AlignraLib>(AlignraLibLoader{AnswerWithoutAllocating});
  testing::internal::CaptureStdout();
  Calibrate();  // Writes the settings file, so that all later runs allocate alike.
  Result result;
  for (int64_t allowed = 0; !result.status.Succeeded(); ++allowed) {
    ASSERT_EQ(result.values, ParallaxCalibParam());
    ASSERT_LT(allowed, 10'000);
    allocationsLeft = allowed;
    result = Calibrate();
    // Lifted at once, since the assertions allocate as well.
    allocationsLeft = kUnlimited;
  }
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::HasSubstr("ERROR: Not enough memory.\n"));
  EXPECT_EQ(result.values.left_eye_psi, 9);
}

}  // namespace
}  // namespace vyr::test
