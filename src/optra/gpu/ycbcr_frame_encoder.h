#pragma once

#include <memory>

#include "colour/nv12_converter.h"
#include "colour/ycbcr444_converter.h"

namespace vyr {

// Turns RGB frames without gaps into the YCbCr frames that the GPU library takes. A converter is
// made at first use and kept until a frame comes with other settings.
class YCbCrFrameEncoder {
 public:
  // Both answer no data when the settings are refused or memory runs out.
  FrameBuffer Rgb24ToNV12(const RGBtoYCbCrSettings& settings, const void* rgb);
  FrameBuffer Rgb48ToPlanar444(const RGBtoYCbCrSettings& settings, const void* rgb);

 private:
  template <typename Converter>
  struct Kept {
    Converter* For(const RGBtoYCbCrSettings& wanted,
                   std::unique_ptr<Converter> (*create)(const RGBtoYCbCrSettings&)) {
      if (!converter || settings != wanted) {
        converter = create(wanted);
        settings = wanted;
      }
      return converter.get();
    }

    RGBtoYCbCrSettings settings;
    std::unique_ptr<Converter> converter;
  };

  Kept<KroRGBtoYCbCrConverter> m_nv12;
  Kept<KroRGBtoYCbCrConverter2> m_planar444;
};

}  // namespace vyr
