#include "tools/clip_maker/file/camera_movie.h"

#include <chrono>

#include "tools/clip_maker/file/camera_tags.h"
#include "tools/clip_maker/file/tracks.h"

namespace vyr::clip_maker {
namespace {

// Only movies of the second brand family may hold 24-bit sound.
bool IsSecondFamily(const Recipe& recipe) { return recipe.audio == Audio::kMonoIpcm; }

ByteWriter RecordingOptions(const Recipe& recipe) {
  ByteWriter options;
  options.Box("QXFB", ByteWriter().Zeros(4).Text("recording-000001", 16).Zeros(32));
  options.Box("QXLG", ByteWriter().Zeros(8)).Box("QXLC", ByteWriter().Zeros(8));  // No log curve.
  if (IsSecondFamily(recipe)) {
    options.Box(
        "QXCM",
        ByteWriter().Text("Terrace", 16).Text("Take 1", 8).Text("A_0001C001", 16).U16(1).U8(1));
    options.Box("QXID", ByteWriter().Text("vyr-clip-maker", 32));
  }
  return options;
}

// Of 1 January, as the movie's headers count time.
uint64_t SecondsSince1904(int year) {
  using namespace std::chrono;
  const sys_days day = std::chrono::year(year) / January / 1;
  return duration_cast<seconds>(day - sys_days(1904y / January / 1)).count();
}

Bytes MakerRecords(const Recipe& recipe, ByteView thumbnail, size_t fileSize) {
  const CameraTags tags = CameraTagsOf(recipe, static_cast<uint32_t>(fileSize));
  return ByteWriter()
      .Box("QXCV", ByteWriter().Text("OrvelMP4_002/01.00.00"))
      .Box("QXOP", RecordingOptions(recipe))
      .Box("QXTH", ByteWriter().Box("QXDA", WithTags(thumbnail, tags)))
      .Take();
}

}  // namespace

Bytes WriteCameraMovie(const Recipe& recipe, const EncodedMedia& media) {
  Movie movie = {.majorBrand = IsSecondFamily(recipe) ? "GHVC" : "mp42",
                 .compatibleBrands = IsSecondFamily(recipe) ? "GHVCmp42isom" : "mp42isomQAEP",
                 .makerRecords = MakerRecords(recipe, media.thumbnail, 0),
                 .tracks = SoundTracks(recipe, media.aac)};
  movie.tracks.insert(movie.tracks.begin(), VideoTrack(media.video));
  movie.tracks.push_back(TimecodeTrack(recipe.frames));
  if (recipe.datedYear != 0) {
    movie.headerVersion = 1;
    movie.date = SecondsSince1904(recipe.datedYear);
  }
  movie.makerRecords = MakerRecords(recipe, media.thumbnail, WriteMovie(movie).size());
  return WriteMovie(movie);
}

}  // namespace vyr::clip_maker
