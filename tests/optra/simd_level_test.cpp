/*
 * Checks how the processor and two registry switches settle the SIMD level, and that only the
 * first InitOptraSIMD stores it. The last part needs a process in which InitOptraSIMD has not run
 * yet.
 */
#include "optra/simd_level.h"

#include <gtest/gtest.h>

#include "foundation/registry_reader.h"
#include "platform/system.h"
#include "tests/support/scoped_registry_value.h"

namespace vyr::test {
namespace {

TEST(SimdLevel, FollowsTheSwitchesAndIsDecidedOnce) {
  if (!platform::HasAvx2()) GTEST_SKIP() << "Needs a processor with AVX2";
  ScopedRegistryValue noAvx2(kUtilityRegistryKey, u"DisableOptraSIMD_AVX2", std::nullopt);
  ScopedRegistryValue noSse41(kUtilityRegistryKey, u"DisableOptraSIMD_SSE4_1", 1u);
  EXPECT_EQ(DetectOptraSimdLevel(), ESimdLevel::kAvx2);
  // Only a non-zero number throws the switch; the text 1 changes nothing.
  noAvx2.Set(std::u16string(u"1"));
  EXPECT_EQ(DetectOptraSimdLevel(), ESimdLevel::kAvx2);
  noAvx2.Set(2u);
  EXPECT_EQ(DetectOptraSimdLevel(), ESimdLevel::kScalar);
  noSse41.Set(0u);

  // Detection would now give kSse41, but the stored level stays scalar until the first
  // initialisation.
  EXPECT_EQ(GetOptraSimdLevel(), ESimdLevel::kScalar);
  InitOptraSIMD();
  noAvx2.Set(0u);
  InitOptraSIMD();
  EXPECT_EQ(GetOptraSimdLevel(), ESimdLevel::kSse41);
}

}  // namespace
}  // namespace vyr::test
