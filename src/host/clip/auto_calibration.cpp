/*
 * Obtains parallax calibration values by showing the engine RGB pictures from a clip. For a movie,
 * CalibrateMovie supplies a callback that decodes, converts and calibrates one frame, while
 * CalibrateOnCandidates picks the frames and keeps the best values. A still has one picture, which
 * goes straight to the engine as the last candidate.
 */
#include "host/clip/auto_calibration.h"

#include "foundation/checked_size.h"
#include "host/clip/picture_buffer.h"
#include "host/startup/module_facts.h"

namespace vyr {
namespace {

CalibrationAttempt CalibratePicture(KroOptraIF& engine, const uint8_t* rgb, PictureSize size,
                                    bool lastCandidate) {
  CalibrationAttempt attempt;
  ParallaxCalibParam values;
  // The status is kept even when the engine refuses the picture, because the search reads its code
  // to decide whether to go on.
  if (engine.CreateCalibParam(rgb, size.width, size.height, /*stride=*/0, lastCandidate, values,
                              attempt.status)) {
    attempt.values = values;
  }
  return attempt;
}

bool AnotherFrameMayHelp(int32_t code) {
  return code == kCalibResultOutOfRange || code == kCalibTooFewMatches || code == kCalibWeakFit;
}

bool ConvertToRgb(KroLUTUtilLib& converter, FourCC fourCC, const uint8_t* source, uint8_t* rgb) {
  if (fourCC == kX210Pixels) return converter.ConvertX210toRGB24(source, rgb);
  return fourCC == kNv12Pixels && converter.ConvertNV12toRGB24(source, rgb);
}

}  // namespace

std::optional<ParallaxCalibParam> CalibrateOnCandidates(int32_t frameCount,
                                                        const CalibrateFrame& calibrate) {
  constexpr int32_t kFirstDivisor = 2;
  constexpr int32_t kLastDivisor = 4;

  std::optional<ParallaxCalibParam> best;
  double bestError = 0;
  // Of 100 frames, 50, 33 and 25 are candidates. A movie of one frame gives index 0 at once, which
  // is then also the last.
  for (int32_t divisor = kFirstDivisor;; ++divisor) {
    const int32_t frameIndex = frameCount / divisor;
    const bool last = divisor == kLastDivisor || frameIndex == 0;
    const CalibrationAttempt attempt = calibrate(frameIndex, last);
    const double error = attempt.status.scores.back();
    // bestError means nothing until best is set, so the first accepted values are taken whatever
    // their error. On a tie the earlier frame stays.
    if (attempt.values && (!best || error < bestError)) {
      best = attempt.values;
      bestError = error;
    }
    // Returns best, not this attempt's values: a later failure does not lose an earlier success.
    if (last || !AnotherFrameMayHelp(attempt.status.code)) return best;
  }
}

std::optional<ParallaxCalibParam> CalibrateMovie(KroOptraIF& engine, const ClipDescription& clip,
                                                 MovieSource& movie, LutColorType colorType) {
  if (!LoadLutLibrary(LibraryPath(u"HulLUTUtil.dll"))) return std::nullopt;
  const PictureSize size = clip.sourceSize;
  const auto converter =
      CreateLUTUtilLib(colorType, clip.colour.fullRange, size.width, size.height);
  if (!converter) return std::nullopt;

  // One buffer serves all candidates, each conversion overwriting the one before.
  const PictureBuffer rgb =
      AllocatePictureBuffer(CheckedProduct(size.width, size.height, kRgb24BytesPerPixel).value());
  return CalibrateOnCandidates(clip.frameCount, [&](int32_t frameIndex, bool lastCandidate) {
    const auto picture = movie.Decode(frameIndex);
    // The order matters: pixels are read only once a picture exists and is undamaged. Any failure
    // gives an attempt without values, which cannot become the best.
    const bool usable = picture && !picture->damaged &&
                        ConvertToRgb(*converter, clip.sourceFourCC, picture->pixels, rgb.get());
    return usable ? CalibratePicture(engine, rgb.get(), size, lastCandidate) : CalibrationAttempt{};
  });
}

std::optional<ParallaxCalibParam> CalibrateStill(KroOptraIF& engine, const ClipDescription& clip,
                                                 const StillSource& still) {
  const auto rgb = still.LoadStill(/*colourMatch=*/true);
  if (!rgb) return std::nullopt;
  return CalibratePicture(engine, rgb->data(), clip.sourceSize, /*lastCandidate=*/true).values;
}

}  // namespace vyr
