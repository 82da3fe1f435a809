/*
 * Looks up tags in a clip's three directories and turns their values into the library's Content.
 * Both factories fill m_sources in the order IFD0, Exif, maker note, which must match the values
 * of Directory, because Find uses the query's directory as the index.
 */
#include "standins/image_library/clip_tags.h"

#include <algorithm>

#include "platform/text.h"

namespace vyr::image_library {
namespace {

constexpr uint16_t kMakerNoteTag = 0x927C;

// Without an element a lone number comes back plain and any other count as an array. So the
// rational 1/50 gives {1, 50}, its element 1 gives 50, and its element 2 gives nothing.
template <class Number>
std::optional<Content> NumbersOf(const PzcVAR& value, std::optional<uint32_t> element) {
  std::vector<Number> numbers = value.GetArray<Number>();
  if (!element && numbers.size() != 1) return Content(std::move(numbers));
  if (element.value_or(0) >= numbers.size()) return std::nullopt;
  return Content(numbers[element.value_or(0)]);
}

// Signed numbers keep their bits, and a rational is its two halves.
std::optional<Content> ContentOf(const PzcVAR& value, std::optional<uint32_t> element) {
  using enum PzcVariantType;
  const ByteSpan bytes = value.GetBytes();
  switch (value.GetSubType()) {
    case kUInt16:
    case kInt16:
      return NumbersOf<uint16_t>(value, element);
    case kUInt32:
    case kInt32:
    case kRational:
    case kSignedRational:
      return NumbersOf<uint32_t>(value, element);
    case kText:
      if (element) return std::nullopt;
      // Text ends at its first zero byte, or at the end of the bytes if there is none.
      return Content(platform::ToUtf16(std::string(bytes.begin(), std::ranges::find(bytes, 0))));
    default:
      if (element) return std::nullopt;
      return Content(CopyOf(bytes));
  }
}

}  // namespace

ClipTags ClipTags::FromExifBlock(ByteSpan bytes) {
  ClipTags tags;
  if (const std::optional<TiffBlock> block = TiffBlock::Open(bytes)) {
    const TiffDirectory exif = block->ReadExifDirectory();
    tags.m_sources = {{{block, block->Ifd0()}, {block, exif}, {block, block->ReadMakerNote(exif)}}};
  }
  return tags;
}

ClipTags ClipTags::FromSeparateBlocks(ByteSpan ifd0, ByteSpan exif, ByteSpan makerNote) {
  const auto open = [](ByteSpan bytes) {
    // Entries are filled only together with a block, so Find may use the block of any entry that
    // it finds.
    Source source = {TiffBlock::Open(bytes), {}};
    if (source.block) source.entries = source.block->Ifd0();
    return source;
  };
  ClipTags tags;
  tags.m_sources = {open(ifd0), open(exif), open(makerNote)};
  // Kept only if the bytes opened as a TIFF block; otherwise Find looks for the tag in the Exif
  // directory.
  if (tags.m_sources.back().block) tags.m_separateMakerNote = CopyOf(makerNote);
  return tags;
}

std::optional<Content> ClipTags::Find(const TagQuery& query) const {
  const bool asksForMakerNote =
      query.directory == Directory::kExif && query.tag == kMakerNoteTag && !query.element;
  // This must precede the lookup, which would search the Exif block instead of the separate one.
  if (asksForMakerNote && !m_separateMakerNote.empty()) return Content(m_separateMakerNote);

  const Source& source = m_sources[static_cast<size_t>(query.directory)];
  const TiffEntry* entry = FindTiffEntry(source.entries, query.tag);
  if (!entry) return std::nullopt;
  const std::optional<PzcVAR> value = source.block->ReadValue(*entry);
  if (!value) return std::nullopt;
  return ContentOf(*value, query.element);
}

}  // namespace vyr::image_library
