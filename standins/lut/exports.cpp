// "HulLUTUtil.dll": the handle, its settings and the checks of what callers pass.

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <optional>

#include "abi/lut_library.h"
#include "standins/lut/row_converter.h"

namespace vyr::lut {
namespace {

constexpr int32_t kFailed = -1;

// What a handle stands for. Settings must not change while a conversion runs.
class Session {
 public:
  // Keeps the settings as `change` leaves them, provided that they are valid.
  template <typename Change>
  bool ChangeSettings(Change change) {
    // The change is tried on a copy, so a refused one leaves both the settings and the tables
    // already built as they were.
    Settings changed = m_settings;
    change(changed);
    if (!changed.AreValid()) return false;
    m_settings = changed;
    // The tables belong to the old settings. The next conversion builds new ones.
    m_converter.reset();
    return true;
  }

  // The first band to arrive builds the tables for all.
  const RowConverter& Converter() {
    // Bands that arrive during the build wait here and then use the same tables. The reference is
    // used after the lock is gone and holds until settings are next changed.
    const std::lock_guard lock(m_mutex);
    if (!m_converter) m_converter.emplace(m_settings);
    return *m_converter;
  }

 private:
  Settings m_settings;
  std::mutex m_mutex;
  std::optional<RowConverter> m_converter;
};

// Turns a null handle, a false answer and an exception alike into kFailed, so that no exception
// crosses the C interface.
template <typename Operation>
int32_t WithSession(abi::LutHandle handle, Operation operation) noexcept {
  try {
    return handle && operation(*static_cast<Session*>(handle)) ? abi::kLutOk : kFailed;
  } catch (...) {
    return kFailed;
  }
}

template <typename Change>
int32_t ChangeSettings(abi::LutHandle handle, Change change) {
  return WithSession(handle, [&](Session& session) { return session.ChangeSettings(change); });
}

// For a setting of which the library has only one value.
int32_t Confirm(abi::LutHandle handle, bool isSupported) {
  // Nothing is stored: the caller just learns whether its wish matches what the library does.
  return handle && isSupported ? abi::kLutOk : kFailed;
}

// The width must be even because two neighbouring pixels share their chroma. Dividing the stride
// avoids an overflow of width * 3: a width of 1920 needs 5760 bytes, and 5759 / 3 = 1919 is
// refused. No rows at all is a valid band.
bool IsBand(int32_t width, int32_t rows, const void* dst, int32_t dstStride) {
  return width > 0 && width % 2 == 0 && rows >= 0 && dst && dstStride / 3 >= width;
}

template <typename Sample>
const Sample* RowOf(const void* plane, ptrdiff_t row, int32_t stride) {
  // The stride counts bytes, whatever the sample type, so the step is made before the cast.
  return reinterpret_cast<const Sample*>(static_cast<const uint8_t*>(plane) + row * stride);
}

}  // namespace

using namespace abi;

extern "C" {

int32_t HulLut_Init(LutHandle* handle, int32_t /*flags*/) {
  if (!handle) return kFailed;
  *handle = new (std::nothrow) Session;
  // A failed allocation gives null here instead of an exception, and the caller's handle is then
  // null.
  return *handle ? kLutOk : kFailed;
}

int32_t HulLut_Release(LutHandle handle) {
  // Deleting null does nothing, so a null handle is answered with kLutOk here, unlike in the other
  // functions.
  delete static_cast<Session*>(handle);
  return kLutOk;
}

int32_t HulLut_SetRgbOrder(LutHandle handle, LutRgbOrder order) {
  return Confirm(handle, order == LutRgbOrder::kRgb);
}

int32_t HulLut_SetMatrixYUVtoRGB(LutHandle handle, LutMatrix matrix) {
  // The settings are checked as a whole after each call, so a matrix can be refused because of the
  // other settings in force at that moment.
  return ChangeSettings(handle, [&](Settings& settings) { settings.input.matrix = matrix; });
}

int32_t HulLut_SetRangeConversion(LutHandle handle, LutRange range) {
  return ChangeSettings(handle, [&](Settings& settings) { settings.input.range = range; });
}

int32_t HulLut_SetInputColorInfo(LutHandle handle, const LutInputColorInfo* info) {
  if (!info) return kFailed;
  // Replaces the matrix and range set by the two functions above as well, and so can change both
  // in one step.
  return ChangeSettings(handle, [&](Settings& settings) { settings.input = *info; });
}

int32_t HulLut_SetOutputRgbFormat(LutHandle handle, const LutOutputRgbFormat* format,
                                  int32_t /*flags*/) {
  return Confirm(handle, format && format->order == LutRgbOrder::kRgb &&
                             format->bitsPerComponent == 8 && format->largestValue == UINT8_MAX);
}

// The tables cover every code in any case.
int32_t HulLut_SetFullCoverageLut(LutHandle handle, int32_t /*enable*/) {
  return Confirm(handle, true);
}

int32_t HulLut_EnableLut(LutHandle handle, int32_t enable) {
  return ChangeSettings(handle, [&](Settings& settings) { settings.lutEnabled = enable != 0; });
}

int32_t HulLut_SetHDRViewAssistInfo(LutHandle handle, const LutHdrViewAssistInfo* info) {
  if (!info) return kFailed;
  return ChangeSettings(
      handle, [&](Settings& settings) { settings.displayPeakNits = info->displayPeakNits; });
}

int32_t HulLut_NV12toRGB(LutHandle handle, const void* const planes[2], int32_t lumaStride,
                         int32_t chromaStride, int32_t rows, void* dst, int32_t dstStride,
                         int32_t firstRow, int32_t frameHeight) {
  // There is no parameter for the width, so luma rows must come without padding, which would be
  // converted as picture.
  const int32_t width = lumaStride;
  // The planes point to the first row of the band, not of the frame. An even first row makes the
  // band start on a chroma row of its own. The sum is taken in 64 bits so that it cannot overflow.
  if (!IsBand(width, rows, dst, dstStride) || !planes || !planes[0] || !planes[1] ||
      chromaStride < width || firstRow < 0 || firstRow % 2 != 0 ||
      int64_t{firstRow} + rows > frameHeight) {
    return kFailed;
  }
  // The last row of an odd height has no chroma row of its own and shares the one above.
  const ptrdiff_t lastChromaRow = frameHeight / 2 - 1 - firstRow / 2;
  // In a frame of height 5, a band from row 4 gets 5 / 2 - 1 - 4 / 2 = -1: the chroma row it would
  // share lies before the planes it was given. A frame of height 1 has none at all.
  if (rows > 0 && lastChromaRow < 0) return kFailed;

  return WithSession(handle, [&](Session& session) {
    const RowConverter& converter = session.Converter();
    for (ptrdiff_t row = 0; row < rows; ++row) {
      // With height 5 and a band from row 0, the last chroma row is 1, and rows 0 to 4 take chroma
      // rows 0, 0, 1, 1 and 1.
      converter.ConvertNV12Row(
          RowOf<uint8_t>(planes[0], row, lumaStride),
          RowOf<uint8_t>(planes[1], std::min(row / 2, lastChromaRow), chromaStride), width,
          static_cast<uint8_t*>(dst) + row * dstStride);
    }
    return true;
  });
}

int32_t HulLut_X210toRGB(LutHandle handle, const void* const planes[3], const int32_t strides[3],
                         int32_t width, int32_t rows, void* dst, int32_t dstStride) {
  // Strides are in bytes and samples take two. A width of 1920 needs 3840 bytes of luma, but 1920
  // for each chroma plane, which has half as many samples to the row.
  if (!IsBand(width, rows, dst, dstStride) || !planes || !planes[0] || !planes[1] || !planes[2] ||
      !strides || strides[0] / 2 < width || strides[1] < width || strides[2] < width) {
    return kFailed;
  }
  return WithSession(handle, [&](Session& session) {
    const RowConverter& converter = session.Converter();
    for (ptrdiff_t row = 0; row < rows; ++row) {
      // Chroma is halved across but not down, so all three planes advance with the same row.
      converter.ConvertX210Row(RowOf<uint16_t>(planes[0], row, strides[0]),
                               RowOf<uint16_t>(planes[1], row, strides[1]),
                               RowOf<uint16_t>(planes[2], row, strides[2]), width,
                               static_cast<uint8_t*>(dst) + row * dstStride);
    }
    return true;
  });
}

}  // extern "C"

}  // namespace vyr::lut
