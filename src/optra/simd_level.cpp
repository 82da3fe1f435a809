/*
 * Settles once per process which vector instructions to use: processor support is combined with
 * registry switches, the result goes into an atomic, and later queries only load it.
 */
#include "optra/simd_level.h"

#include <atomic>
#include <mutex>

#include "foundation/registry_reader.h"
#include "platform/system.h"

namespace vyr {
namespace {

std::atomic<ESimdLevel> processLevel = ESimdLevel::kScalar;

// A failed read leaves the set on, as does a stored zero.
bool IsSwitchedOff(std::u16string_view name) {
  uint32_t value = 0;
  return RegistryReader(kUtilityRegistryKey).ReadDWORD(name, value) && value != 0;
}

}  // namespace

ESimdLevel DetectOptraSimdLevel() {
  const bool avx2 = platform::HasAvx2() && !IsSwitchedOff(u"DisableOptraSIMD_AVX2");
  const bool sse41 = platform::HasSse41() && !IsSwitchedOff(u"DisableOptraSIMD_SSE4_1");
  if (avx2) return ESimdLevel::kAvx2;
  return sse41 ? ESimdLevel::kSse41 : ESimdLevel::kScalar;
}

void InitOptraSIMD() {
  static std::once_flag done;
  std::call_once(done, [] { processLevel = DetectOptraSimdLevel(); });
}

ESimdLevel GetOptraSimdLevel() { return processLevel; }

}  // namespace vyr
