// Clips that differ from the clip maker's in one respect.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tools/clip_maker/file/camera_tags.h"
#include "tools/clip_maker/file/movie_writer.h"

namespace vyr::test {

// Cameras of the product tables with a rule of their own.
inline constexpr CameraModelId kRawCamera = 0x00010003;           // first RAW compressor
inline constexpr CameraModelId kStudioRawCamera = 0x40010015;     // second RAW compressor
inline constexpr CameraModelId kSpecialMovieCamera = 0x00010004;  // at 3840x1920
inline constexpr CameraModelId kRateCamera = 0x00010008;
inline constexpr CameraModelId kCameraWithoutAreas = 0x00010009;  // at 640x360
inline constexpr CameraModelId kCompactCamera = 0x0001000D;
inline constexpr CameraModelId kReason2Camera = 0x00010011;

// The value of a tag: `count` zeros but for the given elements.
template <class Number>
std::vector<Number> Elements(size_t count, std::initializer_list<std::pair<size_t, int64_t>> set) {
  std::vector<Number> values(count);
  for (const auto& [index, value] : set) values.at(index) = static_cast<Number>(value);
  return values;
}
inline constexpr auto ShortTag = Elements<uint16_t>;
inline constexpr auto LongTag = Elements<uint32_t>;

// Two samples of silence.
clip_maker::Track PcmTrack(std::string_view format, int channels, int bits, int rate = 48000);

// A record of the kind 0x04000000 + `kind` that ends in `lastWord`, and a track of one sample.
clip_maker::Bytes TimedRecord(uint8_t size, uint8_t kind, uint32_t lastWord);
clip_maker::Track TimedMetadataTrack(clip_maker::Bytes sample);

// A clip before it is written: at first the one that the clip maker makes of the same options.
class ClipDraft {
 public:
  // "--format srgb" gives a still, anything else an H.264 movie with its video track alone.
  explicit ClipDraft(std::string_view options = "");

  // Changes the camera that the maker note names.
  void SetCamera(CameraModelId camera);
  // Makes it a RAW movie.
  void SetRaw(CameraModelId camera = kRawCamera, std::string_view compressorName = "OrvelPZM0001");
  // Makes it a movie of the second brand family.
  void SetGhvc();

  clip_maker::Bytes Write() const;

  std::u16string name;
  clip_maker::CameraTags tags;

  // Movies only.
  clip_maker::Movie movie;
  std::string compressor = "OrvelMP4_002/01.00.00";
  clip_maker::ByteWriter options;   // the children of 'QXOP'
  std::vector<uint32_t> recording;  // tag 0x0034
  bool recordsItsSize = true;       // in element 28 of that tag
  bool hasThumbnail = true;
  clip_maker::ByteWriter appended;  // after the recorded size

 private:
  clip_maker::Bytes WriteMovie(size_t fileSize) const;
};

using Change = std::function<void(ClipDraft&)>;

}  // namespace vyr::test
