#include "decoding/still_decoder.h"

#include "clipinfo/clip_records.h"
#include "clipinfo/image_library.h"
#include "foundation/checked_size.h"

namespace vyr {

std::optional<DecodedStill> DecodeStillImage(const std::u16string& path) {
  using jqv::IFactory;
  const auto factory = AcquireImageFactory();
  if (!factory) return std::nullopt;
  const auto image =
      JqvCreate<jqv::IImage>(*factory, &IFactory::OpenImage, path.c_str(), jqv::ImageFormat::kJpeg);
  const auto buffer = JqvCreate<jqv::IPixelBuffer>(*factory, &IFactory::CreatePixelBuffer,
                                                   jqv::PixelFormat::kRgb24);
  const auto decoder = JqvCreate<jqv::IDecoder>(*factory, &IFactory::CreateDecoder);
  if (!image || !buffer || !decoder) return std::nullopt;

  constexpr int kPixelBytes = 3;
  uint32_t width = 0;
  uint32_t height = 0;
  uint64_t size = 0;
  if (decoder->Decode(image.get(), buffer.get(), &width, &height) != jqv::kOk ||
      buffer->GetSize(&size) != jqv::kOk || size != CheckedProduct(width, height, kPixelBytes)) {
    return std::nullopt;
  }
  std::vector<uint8_t> pixels(size);
  if (buffer->Prepare() != jqv::kOk || buffer->CopyOut(pixels.data(), size) != jqv::kOk) {
    return std::nullopt;
  }

  const bool isAdobeRgb = GetStillColorSpace(path) == kStillColorSpaceAdobeRgb;
  return DecodedStill{.width = static_cast<int>(width),
                      .height = static_cast<int>(height),
                      .colorSpace = static_cast<uint16_t>(isAdobeRgb ? kStillColorSpaceAdobeRgb
                                                                     : kStillColorSpaceSrgb),
                      .pixels = std::move(pixels)};
}

std::optional<uint16_t> GetStillColorSpace(const std::u16string& path) {
  const auto factory = AcquireImageFactory();
  if (!factory) return std::nullopt;
  const auto document =
      JqvCreate<jqv::IDocument>(*factory, &jqv::IFactory::OpenDocument, path.c_str());
  if (!document) return std::nullopt;
  const auto block = RawBlockAs<jqv::ColorSpaceBlock>(
      ReadRawBlock(*factory, *document, jqv::ColorSpaceBlock::kId));
  return block ? std::optional(block->code) : std::nullopt;
}

}  // namespace vyr
