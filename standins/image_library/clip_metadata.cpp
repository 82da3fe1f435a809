/*
 * Gathers a clip's tags, picture size and frame timing, choosing the reader by the file's
 * extension. A still gets everything from its JPEG headers. A movie gets its tags from the
 * container's metadata and the rest from its video track. Only a file that cannot be opened, or a
 * still without readable headers, gives nothing; a movie that lacks metadata or a video track
 * still gives a clip, with those parts left empty.
 */
#include "standins/image_library/clip_metadata.h"

#include "container/boxes/box_cursor.h"
#include "container/codes.h"
#include "container/stream_info.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"
#include "standins/image_library/jpeg_headers.h"

namespace vyr::image_library {
namespace {

std::optional<ClipMetadata> ReadStill(const std::u16string& path) {
  const auto file = platform::File::Open(path);
  if (!file) return std::nullopt;
  const auto headers = ReadJpegHeaders(
      [&](uint64_t offset, std::span<uint8_t> buffer) { return file->ReadAt(offset, buffer); });
  if (!headers) return std::nullopt;
  return ClipMetadata{ClipTags::FromExifBlock(headers->tiffBlock), headers->width, headers->height};
}

ClipTags ReadThumbnailTags(const PzcMetadata& records) {
  const PzcVAR jpeg = records.GetProperty(PZC_META_THUMBNAIL_JPEG).value_or(PzcVAR());
  const auto headers = ReadJpegHeaders([&](uint64_t offset, std::span<uint8_t> buffer) {
    // Ok() is asked after both the skip and the copy, so its one answer covers the offset and the
    // length, as ReadAt's does for a file.
    ByteReader reader = ByteReader(jpeg.GetBytes()).Skip(offset);
    reader.CopyTo(buffer);
    return reader.Ok();
  });
  return headers ? ClipTags::FromExifBlock(headers->tiffBlock) : ClipTags();
}

ClipTags ReadRawMovieTags(const PzcMetadata& records) {
  const auto payload = [&](FourCC type) {
    const PzcVAR box = records.GetProperty(PZC_PROP_RAW, type).value_or(PzcVAR());
    // The box header goes, so that the TIFF block comes first. The copy is needed because `box`
    // ends with this lambda.
    return CopyOf(ByteReader(box.GetBytes()).Skip(kBoxHeaderSize).Rest());
  };
  return ClipTags::FromSeparateBlocks(payload(kIfd0Block), payload(kExifBlock),
                                      payload(kMakerNoteBlock));
}

// Of several video tracks the last one counts, as it does for the module.
void ReadVideoTrack(const PzcStreamInfo& recording, ClipMetadata& clip) {
  for (uint32_t i = 0; i < recording.GetStreamCount(); ++i) {
    if (recording.GetStreamHandlerType(i) != kVideoHandler) continue;
    const auto stream = recording.GetMediaStreamInfo(i);
    const auto description = stream ? stream->GetDescriptor(0) : nullptr;
    const auto* image = description ? description->As<PzcImageDescriptor>() : nullptr;
    // A track without an image description leaves the values of an earlier one in place.
    if (!image) continue;
    clip.width = static_cast<uint16_t>(image->GetWidth());
    clip.height = static_cast<uint16_t>(image->GetHeight());
    // A time scale of 24000 with a delta of 1001 means about 23.976 frames a second.
    clip.timeScale = stream->GetTimeScale();
    clip.sampleDelta = stream->GetConstantSampleDelta(0);
  }
}

std::optional<ClipMetadata> ReadMovie(const std::u16string& path) {
  QnpStreamInfo recording;
  if (!recording.Open({path})) return std::nullopt;
  ClipMetadata clip;
  if (const auto records = recording.GetMetadata(0)) {
    // The brand decides where the tags lie: in three boxes of their own, or in the Exif block of
    // the thumbnail JPEG.
    const bool raw = recording.GetMajorBrand() == kRawBrand;
    clip.tags = raw ? ReadRawMovieTags(*records) : ReadThumbnailTags(*records);
  }
  ReadVideoTrack(recording, clip);
  return clip;
}

}  // namespace

std::optional<ClipMetadata> ReadClipMetadata(const std::u16string& path) {
  const std::u16string extension = platform::Extension(path);
  const bool still = platform::EqualsIgnoringCase(extension, u".jpg") ||
                     platform::EqualsIgnoringCase(extension, u".jpeg");
  return still ? ReadStill(path) : ReadMovie(path);
}

}  // namespace vyr::image_library
