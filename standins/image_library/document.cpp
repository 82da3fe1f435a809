/*
 * Answers queries from the clip's metadata in three forms: a single tag named by a path, a fixed
 * binary block named by its id, and a list of all items. The methods are noexcept, so their work
 * runs inside Guarded.
 */
#include "standins/image_library/document.h"

#include "standins/image_library/metadata_items.h"

namespace vyr::image_library {
namespace {

constexpr TagQuery kColorSpaceTag = {Directory::kExif, 0xA001};

std::optional<std::vector<uint8_t>> MakeRawBlock(const ClipMetadata& clip, uint32_t id) {
  // With either side 0 there is no size to tell, and the caller gets kNotFound.
  if (id == jqv::PictureSizeBlock::kId && clip.HasPicture()) {
    return CopyOf(ObjectBytes(jqv::PictureSizeBlock{
        .valid = 1, .reserved = 0, .width = clip.width, .height = clip.height}));
  }
  if (id == jqv::ColorSpaceBlock::kId) {
    // Takes only a lone 16-bit number; a 32-bit value or an array counts as missing.
    if (const auto code = clip.tags.FindAs<uint16_t>(kColorSpaceTag)) {
      return CopyOf(ObjectBytes(jqv::ColorSpaceBlock{.reserved = {}, .code = *code}));
    }
  }
  return std::nullopt;
}

}  // namespace

Result Document::GetValue(const char16_t* path, jqv::IValue* holder) noexcept {
  return Guarded([&] {
    const std::optional<TagQuery> query = path ? ParseQueryPath(path) : std::nullopt;
    // A null or malformed path is the caller's error, unlike a well-formed one whose tag the clip
    // lacks.
    if (!query) return jqv::kInvalidArgument;
    std::optional<Content> content = m_clip.tags.Find(*query);
    return content ? Value::Fill(holder, std::move(*content)) : jqv::kNotFound;
  });
}

Result Document::GetRawBlock(uint32_t id, jqv::IRawBlock* holder) noexcept {
  return Guarded([&] {
    auto bytes = MakeRawBlock(m_clip, id);
    return bytes ? RawBlock::Fill(holder, std::move(*bytes)) : jqv::kNotFound;
  });
}

Result Document::GetMetadataList(jqv::IValue* holder) noexcept {
  return Guarded([&] { return Value::Fill(holder, ListMetadataItems(m_clip)); });
}

}  // namespace vyr::image_library
