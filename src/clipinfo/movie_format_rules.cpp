/*
 * Decides, from values already read into a ClipContents, whether a movie has the size, compressor
 * text, video codec and audio layout that a camera would have written. Each public check stands
 * alone, returns a plain bool and changes nothing. A RAW movie, told by its file kind, is held to
 * rules of its own in each of them. Only the size check goes back to the file on disk, and just
 * for a RAW movie that is longer than recorded.
 */
#include "clipinfo/movie_format_rules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "clipinfo/product_tables.h"
#include "container/byte_reader.h"
#include "container/codes.h"
#include "platform/file.h"

namespace vyr {
namespace {

constexpr std::array<uint8_t, 16> kTrailingBoxUuid = {
    0x21, 0x0F, 0x16, 0x87, 0x91, 0x49, 0x11, 0xE4, 0x81, 0x11, 0x00, 0x24, 0x21, 0x31, 0xFC, 0xE4};

// Whether the `size` bytes at `offset` are one 'uuid' box that starts with a 'QXOP' child.
bool IsTrailingBox(const std::u16string& path, uint64_t offset, uint64_t size) {
  // Room for the 8-byte box header, the 16-byte UUID, and the child's 4-byte size and 4-byte type.
  // Tails of 32 bytes or fewer are refused first, so this read stays within the tail.
  std::array<uint8_t, 32> headers;
  if (size <= headers.size()) return false;
  const auto file = platform::File::Open(path);
  if (!file || !file->ReadAt(offset, headers)) return false;

  ByteReader box(headers);
  // The order of the calls is the layout, as each one moves the reader on. The 32-bit size must
  // equal the whole tail, which refuses a tail of several boxes.
  return box.U32() == size && box.U32() == BoxCode("uuid") &&
         std::ranges::equal(box.Bytes(kTrailingBoxUuid.size()), kTrailingBoxUuid) &&
         box.Skip(sizeof(uint32_t)).U32() == BoxCode("QXOP");
}

bool IsRawMovie(const ClipContents& clip) { return clip.file.fileKind == MediaFileKind::kPzm; }

// The text that the stored compressor must start with. A RAW movie of a model in neither table has
// to start with the very word "Unknown".
std::string_view ExpectedCompressor(const ClipContents& clip) {
  if (!IsRawMovie(clip)) return "OrvelMP4_002";
  const CameraModelId model = clip.file.cameraModelId;
  if (std::ranges::count(FirstPzmCompressorModels, model) != 0) return "OrvelPZM0001";
  if (std::ranges::count(SecondPzmCompressorModels, model) != 0) return "OrvelPZM0002";
  return "Unknown";
}

struct AudioLayout {
  size_t trackCount;
  FourCC format;
  uint16_t channelCount;
  uint16_t bitsPerSample;
};

constexpr AudioLayout kStereoAac = {1, kAacFormat, 2, 16};
constexpr AudioLayout kStereoTwos = {1, kTwosFormat, 2, 16};
constexpr AudioLayout kFourMonoTwos = {4, kTwosFormat, 1, 16};
constexpr AudioLayout kFourMonoIpcm = {4, kIpcmFormat, 1, 24};
constexpr AudioLayout kFourMonoIn24 = {4, kIn24Format, 1, 24};

// Only the first track's format code counts.
bool HasLayout(const std::vector<BasicAudioInfo>& tracks, const AudioLayout& layout) {
  // The count is compared first, which keeps front() off an empty list, as each layout has at
  // least one track.
  return tracks.size() == layout.trackCount && tracks.front().formatCode == layout.format &&
         std::ranges::all_of(tracks, [&](const BasicAudioInfo& track) {
           return track.sampleRate == kCameraSampleRate &&
                  track.channelCount == layout.channelCount &&
                  track.bitsPerSample == layout.bitsPerSample;
         });
}

}  // namespace

bool HasRecordedSize(const ClipContents& clip, const std::u16string& path) {
  const uint64_t size = clip.file.fileSize;
  const uint64_t expected = clip.expectedFileSize;
  if (size == expected) return true;
  // With 1000 bytes recorded and 1200 on disk, bytes 1000 to 1199 must be that one box. Testing
  // size > expected first keeps the unsigned subtraction from wrapping.
  return IsRawMovie(clip) && size > expected && IsTrailingBox(path, expected, size - expected);
}

bool HasExpectedCompressor(const ClipContents& clip) {
  const std::string_view expected = ExpectedCompressor(clip);
  const std::vector<uint8_t>& stored = clip.compressorVersion;
  // The stored bytes must go on past the expected text: exactly the 12 bytes of "OrvelMP4_002" are
  // not enough. The size test also keeps std::equal inside the buffer.
  return stored.size() > expected.size() &&
         std::equal(expected.begin(), expected.end(), stored.begin());
}

bool HasSupportedVideo(const ClipContents& clip) {
  const BasicVideoInfo& video = clip.video;
  if (!video.Exists()) return false;
  if (IsRawMovie(clip)) return video.formatCode == kRawVideoFormat;
  if (video.formatCode != kAvcFormat && video.formatCode != kHevcFormat) return false;

  const TransferClass transfer = video.GetTransferClass();
  // Under the MP42 brand, PQ and HLG are accepted from studio models only; under another brand the
  // model does not matter.
  if (transfer == TransferClass::kPq || transfer == TransferClass::kHlg) {
    return video.brandKind != BrandKind::kMp42 || IsStudioModel(clip.file.cameraModelId);
  }
  return transfer != TransferClass::kNone;
}

bool HasSupportedAudio(const ClipContents& clip) {
  const auto has = [&](const AudioLayout& layout) { return HasLayout(clip.audioTracks, layout); };
  if (clip.audioTracks.empty()) return true;
  if (IsRawMovie(clip)) return has(kStereoTwos) || has(kFourMonoIn24);

  const bool studio = IsStudioModel(clip.file.cameraModelId);
  const bool ghvc = clip.file.brandKind == BrandKind::kGhvc;
  // Stereo AAC fits any MP4 movie. The other layouts depend on model and brand, and a studio
  // model's GHVC movie may have either of the two four-track ones.
  return has(kStereoAac) || (!studio && !ghvc && has(kStereoTwos)) ||
         (studio && has(kFourMonoTwos)) || (ghvc && has(kFourMonoIpcm));
}

}  // namespace vyr
