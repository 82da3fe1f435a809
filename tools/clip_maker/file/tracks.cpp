/*
 * Builds the movie's tracks from three sources: an encoder's MP4 file gives the picture track,
 * ADTS frames or PCM data give the sound tracks, and a frame count alone gives the timecode track.
 * The functions share no state. Each track carries its samples back to back in one buffer with
 * their sizes beside it, so sizes and bytes must agree or every later sample is cut in the wrong
 * place.
 */
#include "tools/clip_maker/file/tracks.h"

#include <initializer_list>
#include <stdexcept>

#include "container/boxes/box_cursor.h"
#include "tools/clip_maker/sound.h"

namespace vyr::clip_maker {
namespace {

// Each step searches the body of the box that the step before found, and the first searches
// `boxes` itself. The path must name at least one type.
BoxView Descend(ByteView boxes, std::initializer_list<FourCC> path) {
  std::optional<BoxView> box;
  for (const FourCC type : path) {
    box = PzcBoxCursor(box ? box->Body() : boxes, 0).Find(type);
    if (!box) throw std::runtime_error("the encoded movie lacks a box");
  }
  return *box;
}

// The box holds one common size, then the count. A common size of 4 with a count of 3 gives {4, 4,
// 4}; a common size of 0 means that one size per sample follows.
std::vector<uint32_t> ReadSampleSizes(const BoxView& stsz) {
  ByteReader reader = stsz.From(kFullBoxHeaderSize);
  const uint32_t constant = reader.U32();
  std::vector<uint32_t> sizes(reader.U32(), constant);
  if (constant == 0) std::ranges::generate(sizes, [&] { return reader.U32(); });
  return sizes;
}

Bytes SoundEntry(std::string_view format, const SoundLayout& layout, ByteView children) {
  ByteWriter fields;
  // The rate is a 16.16 fixed-point number: its whole part fills the first two bytes and the two
  // zero bytes are the fraction.
  fields.Zeros(8).U16(layout.channelsPerTrack).U16(layout.bits).Zeros(4).U16(kSampleRate).Zeros(2);
  return WriteSampleEntry(format, fields.Add(children));
}

ByteWriter ElementaryStreamDescriptor() {
  enum Tag : uint8_t { kStream = 3, kDecoder = 4, kDecoderSpecific = 5, kSyncLayer = 6 };
  const auto descriptor = [](Tag tag, ByteView body) {
    // The length takes a single byte, which holds up to 127, as the top bit would announce a
    // further length byte. The largest body here has 25 bytes: 3 zeros, 19 for the decoder and 3
    // for the sync layer.
    return ByteWriter().U8(tag).U8(body.size()).Add(body);
  };
  constexpr uint8_t kMpeg4Audio = 0x40;
  constexpr uint8_t kAudioStream = 0x15;
  // Five bits for the object type (2), four for the rate's index (3) and four for the channels
  // (2). It is fixed, so the ADTS input must match it whatever the layout says.
  constexpr uint16_t kLowComplexity48kStereo = 0x1190;
  ByteWriter decoder;
  decoder.U8(kMpeg4Audio).U8(kAudioStream).Zeros(11);
  decoder.Add(descriptor(kDecoderSpecific, ByteWriter().U16(kLowComplexity48kStereo)));
  return descriptor(kStream, ByteWriter()
                                 .Zeros(3)
                                 .Add(descriptor(kDecoder, decoder))
                                 .Add(descriptor(kSyncLayer, ByteWriter().U8(2))));
}

Track AacTrack(const SoundLayout& layout, ByteView adts) {
  Track track = {.handler = "soun",
                 .sampleEntry = SoundEntry(
                     "mp4a", layout, ByteWriter().FullBox("esds", ElementaryStreamDescriptor())),
                 .timeScale = kSampleRate,
                 .sampleDuration = kAacFrameSamples,
                 .samplesPerChunk = 5};
  // The size of an ADTS header without a checksum. The length in the header counts the header too,
  // so a frame of 407 bytes yields a sample of 400.
  constexpr uint32_t kHeaderSize = 7;
  ByteWriter samples;
  for (ByteReader frames(adts); frames.Remaining() > 0;) {
    // The 13 bits of the frame's length are followed by 13 others.
    const auto size =
        static_cast<uint32_t>(frames.Unsigned(kHeaderSize) >> 13 & 0x1FFF) - kHeaderSize;
    samples.Add(frames.Bytes(size));
    if (!frames.Ok()) throw std::runtime_error("the encoded sound is cut short");
    track.sampleSizes.push_back(size);
  }
  track.samples = samples.Take();
  return track;
}

// A sample is one instant of all the track's channels: two channels of 24 bits take 6 bytes. The
// "twos" format implies big-endian 16-bit words, while "ipcm" needs the child box to tell byte
// order and depth.
Track PcmTrack(const SoundLayout& layout, int index) {
  constexpr uint8_t kBigEndian = 0;
  const ByteWriter format =
      ByteWriter().FullBox("pcmC", ByteWriter().U8(kBigEndian).U8(layout.bits));
  return {.handler = "soun",
          .sampleEntry = layout.bits == 16 ? SoundEntry("twos", layout, {})
                                           : SoundEntry("ipcm", layout, format),
          .timeScale = kSampleRate,
          .samplesPerChunk = kSampleRate / 10,
          .sampleSizes =
              std::vector<uint32_t>(layout.samples, layout.channelsPerTrack * layout.bits / 8),
          .samples = PcmBytes(layout, index)};
}

}  // namespace

Track VideoTrack(ByteView encodedMovie) {
  const ByteView tables = Descend(encodedMovie, {BoxCode("moov"), BoxCode("trak"), BoxCode("mdia"),
                                                 BoxCode("minf"), BoxCode("stbl")})
                              .Body();
  constexpr size_t kFirstEntryAt = kFullBoxHeaderSize + 4;
  // The body of mdat is taken whole and the encoder's chunk offsets are not read, so it must hold
  // nothing but the samples, in order. Timing comes from the constants, not from the encoder's
  // tables.
  Track track = {
      .handler = "vide",
      .sampleEntry = CopyOf(Descend(tables, {BoxCode("stsd")}).From(kFirstEntryAt).Rest()),
      .timeScale = kTimeScale,
      .sampleDuration = kFrameDuration,
      .samplesPerChunk = 3,
      .sampleSizes = ReadSampleSizes(Descend(tables, {BoxCode("stsz")})),
      .samples = CopyOf(Descend(encodedMovie, {BoxCode("mdat")}).Body())};
  ByteWriter extraTables;
  if (const auto offsets = PzcBoxCursor(tables, 0).Find(BoxCode("ctts"))) {
    extraTables.Add(offsets->bytes);
    // The first picture decoded is the first shown; its offset follows its run's length.
    track.startTime = offsets->From(kFirstEntryAt + 4).U32();
  }
  // Without this table every picture counts as a key frame, so it must be carried over when the
  // encoder wrote one.
  if (const auto keyFrames = PzcBoxCursor(tables, 0).Find(BoxCode("stss")))
    extraTables.Add(keyFrames->bytes);
  track.extraTables = extraTables.Take();
  return track;
}

std::vector<Track> SoundTracks(const Recipe& recipe, ByteView adts) {
  const SoundLayout layout = SoundLayoutOf(recipe);
  std::vector<Track> tracks;
  for (int index = 0; index < layout.tracks; ++index) {
    tracks.push_back(recipe.audio == Audio::kAac ? AacTrack(layout, adts)
                                                 : PcmTrack(layout, index));
  }
  return tracks;
}

Track TimecodeTrack(int frames) {
  constexpr uint32_t kWrapsAt24Hours = 2;
  constexpr uint32_t kFramesPerSecond = 30;
  ByteWriter fields;
  fields.Zeros(4)
      .U32(kWrapsAt24Hours)
      .U32(kTimeScale)
      .U32(kFrameDuration)
      .U8(kFramesPerSecond)
      .Zeros(3);
  // One sample spans the whole movie. It holds the number of the first frame: 3600 seconds of 30
  // frames make 108000, which reads as 01:00:00:00.
  return {.handler = "tmcd",
          .sampleEntry = WriteSampleEntry("tmcd", fields),
          .timeScale = kTimeScale,
          .sampleDuration = kFrameDuration * frames,
          .sampleSizes = {4},
          .samples = ByteWriter().U32(3600 * kFramesPerSecond).Take()};
}

}  // namespace vyr::clip_maker
