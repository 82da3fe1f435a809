// The image library's export, and the factory that all its other objects come from.

#include "platform/file.h"
#include "standins/image_library/document.h"
#include "standins/image_library/still_objects.h"

namespace vyr::image_library {
namespace {

// Keeps no state of its own. Files are read while the document or image is being opened, so an
// unreadable one is reported here and no object is made for it.
class Factory final : public Object<jqv::IFactory> {
 public:
  Result OpenDocument(const char16_t* path, jqv::IDocument** document) noexcept override {
    // Must come before ReadClipMetadata, whose std::u16string parameter cannot be built from null.
    if (!path) return jqv::kInvalidArgument;
    return Guarded([&] {
      std::optional<ClipMetadata> clip = ReadClipMetadata(path);
      return clip ? Create<Document>(document, std::move(*clip)) : jqv::kUnreadableFile;
    });
  }

  Result CreateValue(jqv::IValue** holder) noexcept override { return Create<Value>(holder); }

  Result CreateRawBlock(jqv::IRawBlock** holder) noexcept override {
    return Create<RawBlock>(holder);
  }

  Result OpenImage(const char16_t* path, jqv::ImageFormat format,
                   jqv::IImage** image) noexcept override {
    if (!path || format != jqv::ImageFormat::kJpeg) return jqv::kInvalidArgument;
    return Guarded([&] {
      // The whole file moves into the image, which therefore needs no open file. Failure here
      // means that it could not be read, not that it is no JPEG.
      auto jpeg = platform::ReadWholeFile(path);
      return jpeg ? Create<Image>(image, std::move(*jpeg)) : jqv::kUnreadableFile;
    });
  }

  Result CreatePixelBuffer(jqv::PixelFormat format, jqv::IPixelBuffer** buffer) noexcept override {
    return format == jqv::PixelFormat::kRgb24 ? Create<PixelBuffer>(buffer) : jqv::kInvalidArgument;
  }

  Result CreateDecoder(jqv::IDecoder** decoder) noexcept override {
    return Create<Decoder>(decoder);
  }
};

}  // namespace

extern "C" Result CreateObject(jqv::ClassId classId, jqv::InterfaceId interfaceId, void** object) {
  if (classId != jqv::ClassId::kFactory) return jqv::kNotFound;
  // The ComPtr drops its reference on return. The factory lives on only through the one that a
  // successful QueryInterface hands to the caller.
  return Guarded([&] { return ComPtr<Factory>(new Factory)->QueryInterface(interfaceId, object); });
}

}  // namespace vyr::image_library
