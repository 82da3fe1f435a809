/*
 * Turns a recipe into the bytes of a finished clip by piping raw pictures and samples through
 * ffmpeg, one run per stream. A still is one JPEG that then gets its camera tags; a movie takes
 * the results of up to three runs, for video, AAC sound and a thumbnail, and hands them together
 * to the movie writer. Raw input has no header, so the input options of each run must describe
 * exactly the bytes fed to it.
 */
#include "tools/clip_maker/posix/make_clip.h"

#include <string>

#include "tools/clip_maker/camera.h"
#include "tools/clip_maker/file/camera_movie.h"
#include "tools/clip_maker/file/camera_tags.h"
#include "tools/clip_maker/posix/ffmpeg.h"
#include "tools/clip_maker/sound.h"

namespace vyr::clip_maker {
namespace {

using std::to_string;

std::string RawPictures(const Recipe& recipe, const std::string& pixelFormat) {
  return "-f rawvideo -pix_fmt " + pixelFormat + " -s " + to_string(recipe.width) + "x" +
         to_string(recipe.height);
}

// Closed groups of one length, as the camera records them. Large pictures trade size for speed.
std::string VideoCodec(const Recipe& recipe) {
  // With scenecut=0 the encoder adds no key frames of its own, and with b-adapt=0 it does not vary
  // the runs of B-frames. An interval of 12 puts the key frames of a 24-frame movie at 0 and 12.
  const std::string groups =
      "keyint=" + to_string(recipe.keyInterval) +
      ":scenecut=0:open-gop=0:b-adapt=0:bframes=" + to_string(recipe.bFrames);
  const bool large = recipe.width > 1920;
  const std::string codec =
      recipe.format == Format::kHevc
          ? "-c:v libx265 -tag:v hvc1 -x265-params log-level=error:info=0:rc-lookahead=10:" + groups
          : "-c:v libx264 -x264-params cabac=1:8x8dct=1:deblock=0,0:" + groups;
  return codec + " -preset " + (large ? "ultrafast" : "veryfast") + " -crf " +
         to_string(recipe.crf);
}

Bytes EncodeVideo(const Recipe& recipe, const std::function<void(int)>& onFrame) {
  // Given for the input as well as the output, so that both sides agree and no conversion of range
  // or matrix is called for.
  const std::string colour =
      std::string(" -color_primaries bt709 -color_trc bt709 -colorspace bt709 -color_range ") +
      (recipe.fullRange ? "pc" : "tv");
  Ffmpeg encoder(RawPictures(recipe, recipe.format == Format::kHevc ? "yuv422p10le" : "yuv420p") +
                     " -framerate " + to_string(kTimeScale) + "/" + to_string(kFrameDuration) +
                     colour,
                 VideoCodec(recipe) + colour + " -movflags +write_colr -video_track_timescale " +
                     to_string(kTimeScale) + " -f mp4");
  Camera camera(recipe);
  Bytes planes;
  for (int frame = 0; frame < recipe.frames; ++frame) {
    camera.ShootYCbCr(frame, planes);
    encoder.Feed(planes);
    // A count, not an index: the last call for 24 frames passes 24, while Finish is still to come.
    onFrame(frame + 1);
  }
  return encoder.Finish();
}

Bytes EncodeAac(const Recipe& recipe) {
  // Other kinds of sound give empty bytes without starting ffmpeg.
  if (recipe.audio != Audio::kAac) return {};
  // Substituted noise would differ from one decoder, and one starting point, to the next.
  return Ffmpeg("-f s16be -ac 2 -ar " + to_string(kSampleRate),
                "-c:a aac -b:a 256k -aac_pns 0 -f adts")
      .Feed(PcmBytes(SoundLayoutOf(recipe), 0))
      .Finish();
}

Bytes EncodeJpeg(const Recipe& recipe) {
  return Ffmpeg(RawPictures(recipe, "rgb24"),
                "-sws_flags area+accurate_rnd+full_chroma_inp -pix_fmt yuvj422p -q:v 2 -f mjpeg")
      .Feed(Camera(recipe).ShootRgb24(0))
      .Finish();
}

// The recipe is taken by value, so that only the copy shrinks.
Recipe ThumbnailOf(Recipe recipe) {
  recipe.width = 160;
  recipe.height = 90;
  return recipe;
}

}  // namespace

Bytes MakeClip(const Recipe& recipe, const std::function<void(int)>& onFrame) {
  if (recipe.IsStill()) return WithTags(EncodeJpeg(recipe), CameraTagsOf(recipe));
  // Braces evaluate their elements from left to right, so all calls of onFrame are over before
  // sound and thumbnail are encoded.
  return WriteCameraMovie(
      recipe, {EncodeVideo(recipe, onFrame), EncodeAac(recipe), EncodeJpeg(ThumbnailOf(recipe))});
}

}  // namespace vyr::clip_maker
