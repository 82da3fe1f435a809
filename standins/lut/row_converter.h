#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "abi/lut_library.h"
#include "standins/lut/display_lut.h"

namespace vyr::lut {

struct Settings {
  abi::LutInputColorInfo input = {abi::LutMatrix::kBt709, abi::LutPrimaries::kBt709,
                                  abi::LutTransfer::kBt709, abi::LutRange::kVideo};
  bool lutEnabled = false;
  int32_t displayPeakNits = 100;

  // Whether the library knows every code and can serve the display.
  bool AreValid() const;
};

// Converts YCbCr rows of an even width to RGB24, from any number of threads. A chroma sample
// serves both pixels of its pair.
class RowConverter {
 public:
  // The settings must be valid.
  explicit RowConverter(const Settings& settings);

  void ConvertNV12Row(const uint8_t* luma, const uint8_t* cbCr, size_t width, uint8_t* rgb) const;
  void ConvertX210Row(const uint16_t* luma, const uint16_t* cb, const uint16_t* cr, size_t width,
                      uint8_t* rgb) const;

 private:
  template <typename Row>
  void ConvertRow(const Row& row, size_t width, uint8_t* rgb) const;

  abi::LutInputColorInfo m_input;
  std::optional<DisplayLut> m_lut;
};

}  // namespace vyr::lut
