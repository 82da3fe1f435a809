// The movies of the decoding tests, and ffmpeg's decode of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "decoding/sync_decoder_mc.h"
#include "tests/support/environment.h"

namespace vyr::test {

// A movie file whose bytes a test may change before it opens them.
class Movie {
 public:
  explicit Movie(std::vector<uint8_t> fileBytes) : bytes(std::move(fileBytes)) {}
  // The fixture decoding_<name>.mp4.
  explicit Movie(const std::string& name);

  // The recording of the bytes as they are now; throws when they do not open.
  std::unique_ptr<QnpStreamInfo> Open();

  // Where a record of a stream is stored.
  size_t OffsetOf(uint32_t stream, uint64_t record);
  std::span<uint8_t> BytesOf(uint32_t stream, uint64_t record);

  // The first box of that type, from its size field to the file's end.
  std::span<uint8_t> FromBox(std::string_view type);

  std::vector<uint8_t> bytes;

 private:
  PzcSampleRecord Record(uint32_t stream, uint64_t record);

  ScratchFolder m_folder;
};

// The fixture decoding_<name>.raw.
std::vector<uint8_t> ReadReference(const std::string& name);

struct VideoFixture {
  const char* name;
  int bitDepth;
  bool is420;
  int width = 200;
  int height = 120;
  int frames = 36;
};

inline constexpr VideoFixture kH264Uneven{"h264_uneven", 8, true};  // keys at 0, 7, 20 and 23
inline constexpr VideoFixture kHevcUneven{"hevc_uneven", 10, false};
inline constexpr VideoFixture kH264Open{"h264_open", 10, false};
inline constexpr VideoFixture kHevcOpen{"hevc_open", 8, true};
// With B-frames, and with a sync sample every 11 frames unless uneven.
inline constexpr VideoFixture kVideoFixtures[] = {
    kH264Uneven, kH264Open, {"h264_open_flat", 8, false},
    kHevcUneven, kHevcOpen, {"hevc_leading", 10, true}};

// The planar frames that ffmpeg decodes from a fixture.
class ReferenceVideo {
 public:
  explicit ReferenceVideo(const VideoFixture& fixture);

  // A sample in the high bits of 16; rows outside the plane repeat the nearest.
  int At(int64_t frame, int plane, int x, int y) const;

  // Whether a v216 picture has exactly the frame's luma.
  bool HasLumaOf(std::span<const uint8_t> v216, int64_t frame) const;

 private:
  VideoFixture m_fixture;
  std::vector<uint8_t> m_bytes;
};

// Asks a decoder for frames the way the importer does.
class Player {
 public:
  // Throws when the decoder does not open.
  explicit Player(Movie& movie, FourCC fourCC = PixelCode("v216"));

  // The frame, which is then in `picture`, or nothing.
  std::optional<DecodedFrame> Show(int64_t frame);
  std::optional<DecodedFrame> Step(int64_t frame, bool continueStream);

  CSyncDecoder_MC decoder;
  std::vector<uint8_t> picture;

 private:
  FourCC m_fourCC;
};

}  // namespace vyr::test
