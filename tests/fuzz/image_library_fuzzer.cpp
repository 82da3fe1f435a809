// Any bytes as a clip: the image library's open, query and decode, driven by the code that uses it.
#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>

#include "clipinfo/default_calibration.h"
#include "clipinfo/information_manager.h"
#include "clipinfo/jqv_parser.h"
#include "decoding/still_decoder.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace vyr {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The name that gets furthest with these bytes.
const char16_t* FileNameFor(std::span<const uint8_t> bytes) {
  const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (start.starts_with("\xFF")) return u"clip.jpg";
  return start.substr(0, 12).ends_with("pzx ") ? u"clip.pzm" : u"clip.mp4";
}

// A clip that is accepted must give the engine a calibration that it can compute with.
void CheckCalibration(const std::u16string& path, const BasicFileInfo& file) {
  OPTRA_T lens{};
  Require(CreateJQVParser(path)->GetLensCalibration(&lens) == file.hasLensCalibration);
  if (!file.hasLensCalibration) {
    Require(MakeDefaultCalibParam(path, lens) || MakeDefaultCalibParamIndexed(path, 0, lens));
  }
  const double pixelsPerDegree =
      lens.img_c_diameter / lens.FOV * lens.PIX_input_width / lens.AOV_input_width;
  Require(std::isfinite(pixelsPerDegree) && pixelsPerDegree > 0);
  for (const auto field : kDistortionFields) Require(std::isfinite(lens.*field));
}

void ReadClip(std::span<const uint8_t> bytes) {
  static const bool loaded = LoadImageLibrary(test::LibraryFolder());
  static const test::ScratchFolder folder;
  Require(loaded);
  const std::u16string path = folder.Write(FileNameFor(bytes), bytes);

  const auto manager = CreateInformationManager(path);
  const bool opened = manager->Open();
  if (manager->CheckSupported() && opened) CheckCalibration(path, manager->GetFileInfo());

  // The module sizes its buffers by what the metadata said.
  const BasicStillInfo still = manager->GetStillInfo();
  if (const auto picture = DecodeStillImage(path); picture && still.present) {
    Require(std::cmp_equal(picture->width, still.width) &&
            std::cmp_equal(picture->height, still.height));
  }
}

}  // namespace
}  // namespace vyr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::ReadClip({data, size});
  return 0;
}
