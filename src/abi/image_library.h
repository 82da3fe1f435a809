#pragma once

// The binary interface of the image library, which reads the metadata of every clip and decodes
// stills. Its objects are reference-counted: an object received through an out-parameter carries
// one reference, which the receiver releases. The factory may be used from any thread; every other
// object from one thread at a time. Pointers into an object's data stay valid until the object is
// filled again or released.

#include <cstddef>
#include <cstdint>

namespace vyr::jqv {

inline constexpr char16_t kLibraryFileName[] = u"ipOrvelJQV.dll";
inline constexpr char kCreateObjectExport[] = "CreateObject";

// A failed operation leaves its out-parameters and holders as they were.
enum Result : uint32_t {
  kOk = 0,
  kInvalidArgument = 0x80010001,
  kNoInterface = 0x80010002,
  kNotFound = 0x80010003,
  kWrongType = 0x80010004,
  kUnreadableFile = 0x80010005,
  kDamagedPicture = 0x80010006,
  kWrongState = 0x80010007,
  kOutOfMemory = 0x80010008,
  kInternalError = 0x80010009,
};

enum class ClassId : uint32_t { kFactory = 0x4A510001 };

enum class InterfaceId : uint32_t {
  kObject = 0x4A511000,
  kFactory,
  kDocument,
  kValue,
  kRawBlock,
  kMetadataItem,
  kImage,
  kPixelBuffer,
  kDecoder,
};

class IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kObject;

  // Hands out, with a new reference, the object as the interface that `id` names.
  virtual Result QueryInterface(InterfaceId id, void** object) noexcept = 0;
  virtual uint32_t AddRef() noexcept = 0;
  virtual uint32_t Release() noexcept = 0;

 protected:
  ~IObject() = default;
};

enum class ValueType : uint32_t {
  kEmpty = 0,
  kText = 2,
  kUInt16 = 3,
  kUInt32 = 4,
  kUInt16Array = 0x1003,
  kUInt32Array = 0x1004,
  kByteArray = 0x1007,
  kObjectList = 0x1010,
};

// Holds one value, in host byte order. A read of another type than the one held fails.
class IValue : public IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kValue;

  virtual Result GetType(ValueType* type) noexcept = 0;
  virtual Result GetUInt16(uint16_t* value) noexcept = 0;
  virtual Result GetUInt32(uint32_t* value) noexcept = 0;
  virtual Result GetUInt16Array(const uint16_t** values, uint32_t* count) noexcept = 0;
  virtual Result GetUInt32Array(const uint32_t** values, uint32_t* count) noexcept = 0;
  virtual Result GetByteArray(const uint8_t** values, uint32_t* count) noexcept = 0;
  virtual Result GetText(const char16_t** text) noexcept = 0;  // zero-terminated
  // The holder keeps the references; the caller receives none.
  virtual Result GetObjectList(IObject* const** objects, uint32_t* count) noexcept = 0;

 protected:
  ~IValue() = default;
};

// The raw blocks, in host byte order.
struct PictureSizeBlock {
  static constexpr uint32_t kId = 0x80000005;

  uint32_t valid;  // non-zero
  uint32_t reserved;
  uint16_t width;  // of the JPEG frame or the video track
  uint16_t height;
};
static_assert(offsetof(PictureSizeBlock, width) == 8 && sizeof(PictureSizeBlock) == 12);

struct ColorSpaceBlock {
  static constexpr uint32_t kId = 0x80000013;

  uint16_t reserved[4];
  uint16_t code;  // 1 sRGB, 2 AdobeRGB
};
static_assert(offsetof(ColorSpaceBlock, code) == 8 && sizeof(ColorSpaceBlock) == 10);

class IRawBlock : public IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kRawBlock;

  virtual Result GetSize(uint32_t* size) noexcept = 0;
  virtual Result GetData(const uint8_t** data) noexcept = 0;

 protected:
  ~IRawBlock() = default;
};

enum class ItemKind : int32_t {
  kMake = 0x40000001,
  kModel = 0x40000002,
  kFirmware = 0x40000003,
  kCaptureTime = 0x40000004,
  kLensName = 0x4000000F,
  kPictureSize = 0x40000014,
  kFrameRate = 0x40000017,
  kBodySerial = 0x4000002A,
  kLensSerial = 0x4000002B,
  kCameraGroup = 0x40001001,
  kLensGroup = 0x40001002,
};

enum class ItemText : uint32_t { kLabel = 0, kValue = 1, kUnit = 2 };

// One entry of a file's metadata as it would be shown to a user: a value, or a group of values.
class IMetadataItem : public IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kMetadataItem;

  virtual Result GetKind(ItemKind* kind) noexcept = 0;
  virtual Result HasValue(bool* hasValue) noexcept = 0;
  virtual Result GetText(ItemText which, IValue* holder) noexcept = 0;
  virtual Result GetChildCount(uint32_t* count) noexcept = 0;
  virtual Result GetChild(uint32_t index, IMetadataItem** child) noexcept = 0;

 protected:
  ~IMetadataItem() = default;
};

// The metadata of one JPEG still, MP4 movie or RAW movie.
class IDocument : public IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kDocument;

  // `path` names a directory, a tag and optionally one element: "$(IFD)/{ushort=0x010F}",
  // "$(EXIF)/{ushort=0xA431}", "$(MAKERNOTE)/{ushort=0x0034}[17]". It may start with a slash.
  // An element, and a tag that holds one 16- or 32-bit number, give a scalar; other tags give
  // their text or their whole array.
  virtual Result GetValue(const char16_t* path, IValue* holder) noexcept = 0;
  virtual Result GetRawBlock(uint32_t id, IRawBlock* holder) noexcept = 0;
  // An object list whose entries answer to IMetadataItem.
  virtual Result GetMetadataList(IValue* holder) noexcept = 0;

 protected:
  ~IDocument() = default;
};

enum class ImageFormat : uint32_t { kJpeg = 1 };

// A still's coded picture.
class IImage : public IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kImage;

 protected:
  ~IImage() = default;
};

// kRgb24: red, green and blue bytes, rows from the top, no padding.
enum class PixelFormat : uint32_t { kRgb24 = 1 };

class IPixelBuffer : public IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kPixelBuffer;

  virtual Result GetSize(uint64_t* bytes) noexcept = 0;
  // Readies a decoded picture for CopyOut; fails when the buffer holds none.
  virtual Result Prepare() noexcept = 0;
  virtual Result CopyOut(void* target, uint64_t capacity) noexcept = 0;

 protected:
  ~IPixelBuffer() = default;
};

class IDecoder : public IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kDecoder;

  // A truncated or damaged picture fails; it is never completed with filler.
  virtual Result Decode(IImage* image, IPixelBuffer* target, uint32_t* width,
                        uint32_t* height) noexcept = 0;

 protected:
  ~IDecoder() = default;
};

class IFactory : public IObject {
 public:
  static constexpr InterfaceId kId = InterfaceId::kFactory;

  virtual Result OpenDocument(const char16_t* path, IDocument** document) noexcept = 0;
  virtual Result CreateValue(IValue** holder) noexcept = 0;
  virtual Result CreateRawBlock(IRawBlock** holder) noexcept = 0;
  virtual Result OpenImage(const char16_t* path, ImageFormat format, IImage** image) noexcept = 0;
  virtual Result CreatePixelBuffer(PixelFormat format, IPixelBuffer** buffer) noexcept = 0;
  virtual Result CreateDecoder(IDecoder** decoder) noexcept = 0;

 protected:
  ~IFactory() = default;
};

// The library's one export.
using CreateObjectFunction = Result (*)(ClassId classId, InterfaceId interfaceId, void** object);

}  // namespace vyr::jqv
