/*
 * Turns a movie's maker metadata into fields of a ClipContents. The plain records, such as the
 * compressor version and the log settings, are read alike for both kinds of movie, and then the
 * file kind decides where the maker note is looked for. An MP4 movie has it in its thumbnail's
 * tags, a RAW movie in a TIFF block that is first wrapped as a JPEG so that one tag reader serves
 * both.
 */
#include "clipinfo/movie_metadata.h"

#include "clipinfo/movie_maker_tags.h"
#include "clipinfo/stored_values.h"
#include "container/boxes/box_cursor.h"
#include "container/codes.h"

namespace vyr {
namespace {

// Two numbers of one record count only together.
template <class Second>
void ReadPair(const PzcMetadata& metadata, PzcPropertyId firstId, PzcPropertyId secondId,
              bool& hasPair, uint32_t& first, Second& second) {
  const auto firstValue = AsNumber(metadata.GetProperty(firstId));
  const auto secondValue = AsNumber(metadata.GetProperty(secondId));
  // Tested before anything is written, so a lone value leaves the flag and both fields as they
  // were.
  if (!firstValue || !secondValue) return;
  hasPair = true;
  first = *firstValue;
  second = static_cast<Second>(*secondValue);
}

void ReadRecords(const PzcMetadata& metadata, ClipContents& clip) {
  if (const auto version = metadata.GetProperty(PZC_META_COMPRESSOR_VERSION)) {
    clip.compressorVersion = CopyOf(version->GetBytes());
  }
  BasicVideoInfo& video = clip.video;
  ReadPair(metadata, PZC_META_QXLG_VALUE1, PZC_META_QXLG_VALUE2, video.hasLogGamma,
           video.logGammaOn, video.logGammaType);
  ReadPair(metadata, PZC_META_QXLC_VALUE1, PZC_META_QXLC_VALUE2, video.hasLogColor,
           video.logColorOn, video.logColorSpace);
  TakeIfRead(ReadQxfbTexts(metadata), clip.file.hasQxfbTexts, clip.file.qxfbTexts);
}

// The tags of a RAW movie's TIFF block, dressed up as the start of a JPEG. The segment's length
// and signature take the eight bytes of the box header, so its length is the box's.
QnpTHM OpenBlockTags(const PzcMetadata& metadata, FourCC block) {
  QnpTHM tags;
  const std::optional<PzcVAR> record = metadata.GetProperty(PZC_PROP_RAW, block);
  // The tags are returned unopened in this case. The size test also keeps the subspan below within
  // the record.
  if (!record || record->GetBytes().size() < kBoxHeaderSize) return tags;

  const ByteSpan box = record->GetBytes();
  // A box of 0x1234 bytes loses its 8-byte header and gains 2 length bytes and the 6 of the Exif
  // signature, so the length is again 0x1234, stored high byte first.
  const auto lengthHigh = static_cast<uint8_t>(box.size() >> 8);
  const auto lengthLow = static_cast<uint8_t>(box.size());
  const uint8_t start[] = {0xFF, 0xD8, 0xFF, 0xE1, lengthHigh, lengthLow, 'E', 'x', 'i', 'f', 0, 0};
  std::vector<uint8_t> jpeg = CopyOf(box.subspan(kBoxHeaderSize));
  jpeg.insert(jpeg.begin(), std::begin(start), std::end(start));
  tags.Open(jpeg);
  return tags;
}

}  // namespace

bool ReadMovieMetadata(const PzcMetadata& metadata, ClipContents& clip) {
  // Runs before the kind is looked at, so the clip may have changed even when the result is false.
  ReadRecords(metadata, clip);
  switch (clip.file.fileKind) {
    case MediaFileKind::kMp4:
      ReadMakerTags(OpenThumbnailTags(metadata), clip);
      return true;
    case MediaFileKind::kPzm:
      ReadMakerTags(OpenBlockTags(metadata, kMakerNoteBlock), clip);
      // ReadMakerTags has already looked for the offset in the maker note block. This call comes
      // second so that the one in the Exif block wins.
      ReadTimeOffset(OpenBlockTags(metadata, kExifBlock), clip.video);
      return true;
    default:
      return false;
  }
}

}  // namespace vyr
