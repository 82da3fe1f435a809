/*
 * Builds the bytes of test clips from a draft whose parts a test may change first. The constructor
 * fills the draft from recipe options, the setters switch camera or brand, and Write puts tags,
 * maker records and tracks together. Stills take only the tags. Movies are laid out twice, because
 * they can record their own size.
 */
#include "tests/clipinfo/clip_draft.h"

#include "tests/container/sample_files.h"
#include "tests/support/paths.h"
#include "tools/clip_maker/file/tracks.h"

namespace vyr::test {
namespace {

using clip_maker::ByteWriter;

// Index into tag 0x0034, so a recording tag needs at least 29 elements unless recordsItsSize is
// off.
constexpr size_t kFileSizeElement = 28;

// The header is 2 + 2 + 4 = 8 bytes long, so the directory starts at 8. That number must agree in
// the header and in the call to Write.
Bytes TiffBlockOf(const clip_maker::TiffDirectory& directory) {
  return ByteWriter().Text("MM").U16(42).U32(8).Add(directory.Write(8)).Take();
}

}  // namespace

clip_maker::Track PcmTrack(std::string_view format, int channels, int bits, int rate) {
  // One sample is one frame across all channels: 2 channels of 16 bits make 4 bytes.
  const auto frameSize = static_cast<uint32_t>(channels * bits / 8);
  ByteWriter fields;
  // The rate is a 16.16 fixed-point number, here with no fraction. Its whole part has 16 bits, so
  // rates above 65535 do not fit.
  fields.Zeros(8).U16(channels).U16(bits).Zeros(4).U16(rate).Zeros(2);
  return {.handler = "soun",
          .sampleEntry = clip_maker::WriteSampleEntry(format, fields),
          .timeScale = static_cast<uint32_t>(rate),
          .sampleSizes = {frameSize, frameSize},
          .samples = Bytes(2 * frameSize)};
}

// The size must be at least 12: eight bytes come before the padding and four after it. The kind is
// stored with its lowest byte first, which puts the 4 of 0x04000000 last.
Bytes TimedRecord(uint8_t size, uint8_t kind, uint32_t lastWord) {
  return ByteWriter()
      .U8(size)
      .Zeros(3)
      .U8(kind)
      .Zeros(2)
      .U8(4)
      .Zeros(size - 12)
      .U32(lastWord)
      .Take();
}

clip_maker::Track TimedMetadataTrack(Bytes sample) {
  return {.handler = "meta",
          .sampleEntry = clip_maker::WriteSampleEntry("QTMD", {}),
          .timeScale = 30000,
          .sampleDuration = 1001,
          .sampleSizes = {static_cast<uint32_t>(sample.size())},
          .samples = sample};
}

ClipDraft::ClipDraft(std::string_view recipeOptions) {
  const clip_maker::Recipe recipe = clip_maker::ParseRecipe(recipeOptions);
  name = recipe.IsStill() ? u"draft.jpg" : u"draft.mp4";
  tags = clip_maker::CameraTagsOf(recipe);
  // The options shape the name and the tags; the video itself always comes from plain.mp4.
  movie = {.majorBrand = "mp42",
           .compatibleBrands = "mp42QAEP",
           .makerRecords = {},
           .tracks = {clip_maker::VideoTrack(ReadFixture("plain.mp4"))}};
  recording = LongTag(42, {{19, 30000}, {20, 1001}});
}

void ClipDraft::SetCamera(CameraModelId camera) { tags.makerNote.Long(0x0010, camera); }

void ClipDraft::SetRaw(CameraModelId camera, std::string_view compressorName) {
  SetCamera(camera);
  name = u"draft.pzm";
  movie.majorBrand = movie.compatibleBrands = "pzx ";
  // Only the description of the track changes; its samples stay those of plain.mp4.
  movie.tracks.front().sampleEntry =
      RawVideoEntry({CompressedVideoBox({}), DisplayInformationBox()});
  compressor = compressorName;
  // Pads the name with zero bytes, or cuts it, to exactly 30.
  compressor.resize(30);
}

void ClipDraft::SetGhvc() { movie.majorBrand = movie.compatibleBrands = "GHVC"; }

Bytes ClipDraft::Write() const {
  if (name.ends_with(u".jpg")) return WithTags(ReadFixture("plain.jpg"), tags);
  // The first pass only measures the movie. The second stores that size, which takes the same room
  // as the 0 before it, so the length stays right. Appended bytes are not counted.
  return ByteWriter().Add(WriteMovie(WriteMovie(0).size())).Add(appended).Take();
}

Bytes ClipDraft::WriteMovie(size_t fileSize) const {
  std::vector<uint32_t> recorded = recording;
  if (recordsItsSize) recorded.at(kFileSizeElement) = static_cast<uint32_t>(fileSize);
  clip_maker::CameraTags written = tags;
  written.makerNote.Longs(0x0034, recorded);

  ByteWriter records;
  records.Box("QXCV", ByteWriter().Text(compressor)).Box("QXOP", options);
  // A RAW movie carries the tags in boxes of their own. Other movies carry them inside the
  // thumbnail, so without a thumbnail the tags are not written at all.
  if (movie.majorBrand == "pzx ") {
    records.Box("QMT1", TiffBlockOf(written.ifd0)).Box("QMT2", TiffBlockOf(written.exif));
    records.Box("QMT3", TiffBlockOf(written.makerNote));
  } else if (hasThumbnail) {
    records.Box("QXTH", ByteWriter().Box("QXDA", WithTags(ReadFixture("thumbnail.jpg"), written)));
  }
  clip_maker::Movie whole = movie;
  whole.makerRecords = records.Take();
  return clip_maker::WriteMovie(whole);
}

}  // namespace vyr::test
