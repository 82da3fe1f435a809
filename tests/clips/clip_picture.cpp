#include "tests/clips/clip_picture.h"

#include <stdexcept>

#include "clipinfo/image_library.h"
#include "colour/lut_converter.h"
#include "decoding/still_decoder.h"
#include "decoding/sync_decoder_mc.h"
#include "platform/path.h"
#include "tests/clips/test_clips.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a test clip does not decode");
}

std::vector<uint8_t> DecodeX210(const std::u16string& path, int frame) {
  constexpr FourCC kFormat = PixelCode("X210");
  QnpStreamInfo recording;
  CSyncDecoder_MC decoder;
  Require(recording.Open({path}) && decoder.Init(recording, LibraryFolder()));
  std::vector<uint8_t> planes(decoder.GetFrameBufferSize(kFormat));
  auto decoded = decoder.DecodeFrame(frame, false, kFormat, planes);
  while (decoded && decoded->index < frame)
    decoded = decoder.DecodeFrame(frame, true, kFormat, planes);
  Require(decoded.has_value());
  return planes;
}

}  // namespace

std::array<uint8_t, 3> RgbPicture::ColourAt(clip_maker::Vec2 point) const {
  const size_t first = 3 * (static_cast<size_t>(point.y) * width + static_cast<size_t>(point.x));
  return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2)};
}

RgbPicture DecodeTestClip(std::string_view name, int frame) {
  const clip_maker::Recipe recipe = RecipeOf(name);
  Require(LoadImageLibrary(LibraryFolder()));
  if (recipe.IsStill()) {
    DecodedStill still = DecodeStillImage(FixturePath(name)).value();
    return {still.width, still.height, std::move(still.pixels)};
  }
  Require(LoadLutLibrary(platform::JoinPath(LibraryFolder(), u"HulLUTUtil.dll")));
  const auto converter =
      CreateLUTUtilLib(LutColorType::kBt709, recipe.fullRange, recipe.width, recipe.height);
  std::vector<uint8_t> pixels(size_t{3} * recipe.width * recipe.height);
  Require(converter && converter->ConvertX210toRGB24(DecodeX210(FixturePath(name), frame).data(),
                                                     pixels.data()));
  return {recipe.width, recipe.height, std::move(pixels)};
}

}  // namespace vyr::test
