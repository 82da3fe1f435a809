/*
 * Supplies the scalar form of the NV12 conversion and picks the band function to use. The scalar
 * lanes feed the shared kernel one block at a time, for whole bands as well as for the columns
 * that a vector band leaves.
 */
#include "colour/nv12_band.h"

#include "colour/nv12_kernel.h"
#include "foundation/registry_reader.h"
#include "platform/system.h"

namespace vyr {
namespace {

struct ScalarLanes {
  using Floats = float;
  static constexpr size_t kBlocks = 1;

  static PixelPairs<ScalarLanes> Load(const uint8_t* rgb) {
    const auto at = [rgb](size_t index) { return static_cast<float>(rgb[index]); };
    return {{at(0), at(1), at(2)}, {at(3), at(4), at(5)}};
  }

  static void Store(uint8_t* dst, float first, float second) {
    dst[0] = static_cast<uint8_t>(first);
    dst[1] = static_cast<uint8_t>(second);
  }
};

// A value that cannot be read counts as off, and so does 0.
bool IsSwitchSet(std::u16string_view name) {
  uint32_t value = 0;
  return RegistryReader(kUtilityRegistryKey).ReadDWORD(name, value) && value != 0;
}

}  // namespace

void FinishNV12Band(const NV12Job& job, size_t firstRow, size_t endRow, size_t firstColumn) {
  ConvertNV12Columns<ScalarLanes>(job, firstRow, endRow, firstColumn);
}

void ConvertNV12BandScalar(const NV12Job& job, size_t firstRow, size_t endRow) {
  FinishNV12Band(job, firstRow, endRow, 0);
}

NV12BandConverter SelectNV12BandConverter() {
  // Switching AVX2 off leads to the SSE4.1 test, not straight to the scalar form.
  if (platform::HasAvx2() && !IsSwitchSet(u"DisableRGBtoYCbCrSIMD_AVX2")) {
    return ConvertNV12BandAVX2;
  }
  if (platform::HasSse41() && !IsSwitchSet(u"DisableRGBtoYCbCrSIMD_SSE4_1")) {
    return ConvertNV12BandSSE41;
  }
  return ConvertNV12BandScalar;
}

}  // namespace vyr
