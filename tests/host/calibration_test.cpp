/*
 * Checks two decisions around calibration: which frames of a clip are tried, and which pixel
 * format and colour type suit its video. The first test replaces the calibration itself with a
 * lambda that plays back scripted answers and logs each call, so no picture is needed. The second
 * changes one video description step by step, so each expectation also rests on the fields set
 * before it.
 */
#include <gmock/gmock.h>

#include "host/clip/auto_calibration.h"
#include "host/clip/calibration_source.h"

namespace vyr::test {
namespace {

TEST(CalibrationCandidates, AreTriedWhileAnotherMayHelpAndTheSmallestErrorWins) {
  struct Answer {
    int32_t code;
    double error = 0;
  };
  // With 120 frames the candidates are 60, 40 and 30: a half, a third and a quarter. With 2 frames
  // they are 1 and 0, and 0 is not tried twice. A success ends the search but need not win: in the
  // third case frame 60 with error 1 beats the success at frame 40 with error 2. Between equal
  // errors the earlier frame stays.
  const struct {
    int32_t frameCount;
    std::vector<Answer> answers;
    std::string tried;  // '!' marks a frame announced as the last
    std::optional<double> winner;
  } cases[] = {
      {120, {{kCalibSuccess}}, "60 ", 60},
      {120, {{kCalibWeakFit, 2}, {kCalibWeakFit, 1}, {kCalibWeakFit, 1}}, "60 40 30!", 40},
      {120, {{kCalibWeakFit, 1}, {kCalibSuccess, 2}}, "60 40 ", 60},
      {120, {{kCalibTooFewMatches}, {kCalibResultOutOfRange}, {kCalibWeakFit, 5}}, "60 40 30!", 30},
      {120, {{kCalibWeakFit, 1}, {kCalibNoResult}}, "60 40 ", 60},
      {120, {{kCalibCancelled}}, "60 ", std::nullopt},
      {2, {{kCalibTooFewMatches}, {kCalibTooFewMatches}}, "1 0!", std::nullopt},
      {1, {{kCalibTooFewMatches}}, "0!", std::nullopt},
  };
  for (const auto& test : cases) {
    std::string tried;
    size_t calls = 0;
    const auto best = CalibrateOnCandidates(test.frameCount, [&](int32_t frame, bool last) {
      tried += std::to_string(frame) + (last ? "!" : " ");
      // Throws if more frames are tried than the case has answers for.
      const Answer answer = test.answers.at(calls++);
      CalibrationAttempt attempt = {{}, {answer.code, {0, 0, 0, answer.error}}};
      // The frame number travels in a calibration value, so that the winner tells which frame it
      // came from.
      if (attempt.status.Succeeded()) attempt.values = {.left_eye_x0 = double(frame)};
      return attempt;
    });
    EXPECT_EQ(tried, test.tried);
    EXPECT_EQ(best ? std::optional(best->left_eye_x0) : std::nullopt, test.winner) << tried;
  }
}

TEST(CalibrationSource, FollowsTheBrandTheCameraAndTheColours) {
  constexpr uint16_t kBt2020 = 9, kHlg = 18;
  BasicVideoInfo video;
  video.brandKind = BrandKind::kMp42;
  video.hasColorDescription = true;
  video.colorPrimaries = kBt2020;
  video.transferCharacteristics = kHlg;
  video.chromaFormat = 1;
  video.lumaBitDepthMinus8 = 0;
  const auto expect = [&video](FourCC fourCC, LutColorType colorType) {
    const CalibrationSource source = ChooseCalibrationSource(video);
    EXPECT_EQ(source.fourCC, fourCC);
    EXPECT_EQ(source.colorType, colorType);
  };
  expect(kNv12Pixels, LutColorType::kBt2020Hlg);

  video.lumaBitDepthMinus8 = 2;
  expect(kYuy2Pixels, LutColorType::kBt2020Hlg);

  // The depth is still 10 bits, so the brand alone changes the format.
  video.brandKind = BrandKind::kGhvc;
  expect(kX210Pixels, LutColorType::kBt2020Hlg);

  video.hasLogGamma = true;
  video.logGammaOn = 1;
  video.logGammaType = 3;
  expect(kX210Pixels, LutColorType::kGhvcBt2020Qlog3);

  video.brandKind = BrandKind::kMp42;
  video.chromaFormat = 2;
  expect(kX210Pixels, LutColorType::kBt2020Qlog3);

  // The colour description and the log gamma are still set, but for this brand they no longer
  // count.
  video.brandKind = BrandKind::kOther;
  expect(kX210Pixels, LutColorType::kBt709);
}

}  // namespace
}  // namespace vyr::test
