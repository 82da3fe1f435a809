#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vyr {

// How a clip's colours are encoded: its primaries and its transfer curve. The "Ghvc" types are the
// log curves as they are recorded in files of the brand 'GHVC'.
enum class LutColorType : int32_t {
  kNotChosen = -1,
  kBt709 = 0,  // Shown as it is, without a LUT.
  kBt709Qlog1 = 1,
  kBt2020Qlog1 = 2,
  kBt709Qlog3 = 3,
  kBt2020Qlog3 = 4,
  kWideGamutQlog3 = 5,
  kBt2020 = 6,
  kBt2020Pq = 7,
  kBt2020Hlg = 8,
  kBt709Qlog2 = 9,
  kBt2020Qlog2 = 10,
  kWideGamutQlog2 = 11,
  kGhvcBt709Qlog2 = 12,
  kGhvcBt2020Qlog2 = 13,
  kGhvcWideGamutQlog2 = 14,
  kGhvcBt709Qlog3 = 15,
  kGhvcBt2020Qlog3 = 16,
  kGhvcWideGamutQlog3 = 17,
};

// Turns decoded frames of one size into RGB24 in display colours, one frame at a time. Planes and
// rows follow each other without gaps; `dst` holds width x height x 3 bytes (R, G, B; top row
// first) and is undefined after a false answer.
class KroLUTUtilLib {
 public:
  virtual ~KroLUTUtilLib() = default;

  // Planar 4:2:2 (Y, Cb, Cr), each sample in the low 10 bits of a 16-bit word.
  virtual bool ConvertX210toRGB24(const void* src, void* dst) = 0;

  // 8-bit 4:2:0: a Y plane, then a plane of Cb, Cr pairs.
  virtual bool ConvertNV12toRGB24(const void* src, void* dst) = 0;
};

// Loads the LUT library, from any thread. The first call decides for the whole process: later
// calls repeat its answer, whatever their path.
bool LoadLutLibrary(const std::u16string& path);

// A converter that spreads each frame over the process's workers. Null when the library is not
// loaded, the type is unknown or the library refuses a setting.
std::unique_ptr<KroLUTUtilLib> CreateLUTUtilLib(LutColorType type, bool fullRange, uint64_t width,
                                                uint64_t height);

}  // namespace vyr
