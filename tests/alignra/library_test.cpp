// The export itself, on pictures and files that make its work hard or impossible.

#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <random>

#include "optra/calibration/settings_documents.h"
#include "optra/parameters/optra_param_file.h"
#include "platform/library.h"
#include "platform/path.h"
#include "standins/alignra/calibrate.h"
#include "tests/alignra/vertical_error.h"
#include "tests/clips/clip_picture.h"
#include "tests/clips/test_clips.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using namespace alignra;

constexpr char kClip[] = "misaligned.mp4";
constexpr int kHalf = 320;  // The right eye's circle lies left of this column.

// An empty `text` means that the library wrote no calibration, and `calibration` then stays
// zeroed.
struct Answer {
  int32_t code;
  std::array<double, 4> scores;
  std::vector<uint8_t> text;
  OPTRA_T calibration = {};
};

// One call of `calib`; a test changes what it wants to first.
struct Call {
  // The picture has to be declared before the stride, whose default is computed from it.
  RgbPicture picture = Original();
  int stride = picture.width * 3;
  OPTRA_T lens = RecordedCalibration(RecipeOf(kClip));
  std::string settings{GetSettingsDocument(AlignraSettings::kGeneral)};

  // The clip is decoded once, on first use, and each Call starts with a copy that it may change.
  static const RgbPicture& Original() {
    static const RgbPicture kPicture = DecodeTestClip(kClip);
    return kPicture;
  }

  // Gives each pixel the colour that the original has at `from(x, y)`.
  template <typename Function>
  void Rearrange(Function from) {
    // Colours are read from the untouched original, so pixels already moved are not moved again.
    // Earlier changes to `picture` are overwritten, so any other edit has to follow this one.
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x)
        std::ranges::copy(Original().ColourAt(from(x + 0.5, y + 0.5)), picture.At(x, y));
    }
  }

  // Each run has a scratch folder of its own and changes no member, so runs can overlap in time.
  Answer Run() const {
    const auto calib =
        platform::Library::Load(platform::JoinPath(LibraryFolder(), u"AlignraLib.dll"))
            .value()
            .Find<CalibFunction>(kCalibExportName);
    const ScratchFolder folder;
    const std::u16string input = folder.PathOf(u"input");
    // The file exists, empty, before the call. If the library writes nothing, reading it back
    // still succeeds and gives an empty text.
    const std::u16string output = folder.Write(u"output", "");
    EXPECT_TRUE(SaveOptraParam(lens, input));
    const auto narrow = [](const std::u16string& path) {
      return platform::ToNarrowPath(path).value();
    };

    const CalibImage image = {picture.width, picture.height, stride, picture.pixels.data()};
    CalibResultBlock block;
    const int32_t code =
        calib(&image, narrow(input).c_str(), narrow(folder.Write(u"settings", settings)).c_str(),
              narrow(output).c_str(), 1, &block);
    Answer answer = {code, std::to_array(block.scores), platform::ReadWholeFile(output).value()};
    if (!answer.text.empty()) LoadOptraParam(answer.calibration, output);
    return answer;
  }
};

using clip_maker::Vec2;

// Judges an answer by the recipe of the clip, not by the scores that the library gives itself.
double VerticalError(const Answer& answer) {
  return MeasureStereoError(RecipeOf(kClip), answer.calibration).vertical;
}

TEST(CalibrationLibrary, TheSamePictureGivesTheSameAnswerAlsoSideBySideAndWithPaddedRows) {
  const Call call;
  Call padded;
  padded.stride += 7;
  // Rows are padded from the last to the first, because an insertion shifts only what follows it.
  // The offsets of the rows still to come therefore remain multiples of the old stride. The 0xFF
  // bytes would show up in the answer if they were read as pixels.
  for (int y = padded.picture.height; y > 0; --y) {
    padded.picture.pixels.insert(padded.picture.pixels.begin() + y * call.stride, 7, 0xFF);
  }
  const Answer alone = call.Run();
  ASSERT_EQ(alone.code, kCalibSuccess);
  // Both calls run on threads of their own at the same time, so this also checks that they do not
  // disturb each other. The results must be identical, not just close.
  for (auto& run : std::array{std::async(std::launch::async, &Call::Run, &call),
                              std::async(std::launch::async, &Call::Run, &padded)}) {
    const Answer answer = run.get();
    EXPECT_EQ(answer.text, alone.text);
    EXPECT_EQ(answer.scores, alone.scores);
  }
}

TEST(CalibrationLibrary, AThirdOfWrongMatchesAndADarkerEyeDoNotMisleadIt) {
  Call call;
  // The floor on the right eye's left sits two pixels too high, as consistently as the truth.
  call.Rearrange([](double x, double y) {
    // Taking the colour from y + 2 moves the content up by two pixels.
    return Vec2{x, x < 220 && y > 180 && y < 350 ? y + 2 : y};
  });
  for (int y = 0; y < call.picture.height; ++y) {
    // Covers the first 320 pixels of the row, three bytes each, which is the right eye's half. A
    // code of 0 becomes 10 and 255 becomes 201, so nothing overflows.
    std::for_each_n(call.picture.At(0, y), 3 * kHalf,
                    [](uint8_t& code) { code = code * 3 / 4 + 10; });
  }
  const Answer answer = call.Run();
  ASSERT_EQ(answer.code, kCalibSuccess);
  // Makes sure that the disturbance took effect: at least a quarter of the matches found must have
  // been rejected.
  EXPECT_LT(answer.scores[kMatchesAgreeing], 0.75 * answer.scores[kMatchesFound]);
  EXPECT_LT(VerticalError(answer), kLargestVerticalError);
}

TEST(CalibrationLibrary, DetailInOneSpotIsAWeakFitThatStillHelps) {
  Call call;
  call.Rearrange([](double x, double y) {
    // Keeps a window of about 90 by 80 pixels in each eye's half, at the same place in both. All
    // other pixels take the colour of one single point and so carry no detail.
    return std::abs(std::fmod(x, kHalf) - 160) < 45 && std::abs(y - 190) < 40 ? Vec2{x, y} : Vec2{};
  });
  const Answer answer = call.Run();
  ASSERT_EQ(answer.code, kCalibWeakFit);
  // A weak fit may miss the usual limit but has to remove more than three quarters of the error
  // that the recorded lens leaves.
  EXPECT_LT(VerticalError(answer), MeasureStereoError(RecipeOf(kClip), call.lens).vertical / 4);
}

TEST(CalibrationLibrary, WithoutACommonSceneThereIsNoCalibration) {
  // Each change spoils what the two eyes have in common in a different way. The noise comes from a
  // generator with its default seed and is therefore the same in every run.
  const std::pair<const char*, void (*)(Call&)> kCases[] = {
      {"flat", [](Call& call) { std::ranges::fill(call.picture.pixels, 128); }},
      {"noise", [](Call& call) { std::ranges::generate(call.picture.pixels, std::minstd_rand()); }},
      {"one eye capped",
       [](Call& call) {
         // The right eye's half gets a single flat colour while the left eye's keeps its picture.
         call.Rearrange([](double x, double y) { return x < kHalf ? Vec2{} : Vec2{x, y}; });
       }},
      {"one eye upside down",
       [](Call& call) {
         call.Rearrange([](double x, double y) { return Vec2{x, x < kHalf ? 360 - y : y}; });
       }},
      {"one eye mirrored",
       [](Call& call) {
         // Mirrors within the half: 0.5 takes its colour from 319.5.
         call.Rearrange([](double x, double y) { return Vec2{x < kHalf ? kHalf - x : x, y}; });
       }},
      {"one eye from a camera that looks elsewhere",
       [](Call& call) {
         // Only the right eye's half is replaced. The rows are copied one for one, so the other
         // clip must not be larger than this one.
         RgbPicture other = DecodeTestClip("coarse.mp4");
         for (int y = 0; y < other.height; ++y)
           std::copy_n(other.At(0, y), 3 * kHalf, call.picture.At(0, y));
       }},
  };
  for (const auto& [name, change] : kCases) {
    Call call;
    change(call);
    const Answer answer = call.Run();
    // A refusal has to be complete: the code, an output file left empty and an error of -1 that
    // cannot pass for a measured one.
    EXPECT_EQ(answer.code, kCalibTooFewMatches) << name;
    EXPECT_THAT(answer.text, testing::IsEmpty()) << name;
    EXPECT_EQ(answer.scores[kErrorAfter], -1) << name;
  }
}

TEST(CalibrationLibrary, BadInputIsAFailure) {
  // The expected code shows how far a call gets. A lens height that contradicts the picture is a
  // bad lens, whereas the last case sets both heights to 2, so that they agree and the search for
  // matches is what fails. The stride case is one byte short of a full row.
  const std::pair<int32_t, void (*)(Call&)> kCases[] = {
      {kBadArgument, [](Call& call) { --call.stride; }},
      {kBadArgument, [](Call& call) { call.picture.height = -1; }},
      {kBadSettings, [](Call& call) { call.settings = ""; }},
      {kBadLens, [](Call& call) { call.lens = {}; }},
      {kBadLens, [](Call& call) { call.lens.PIX_input_height = 720; }},
      {kBadLens, [](Call& call) { call.lens.FOV = 0; }},
      {kBadLens, [](Call& call) { call.lens.distortion_coeff6 = 1e30; }},
      {kBadLens, [](Call& call) { call.lens = RecordedCalibration(RecipeOf("single.jpg")); }},
      {kCalibTooFewMatches, [](Call& call) { call.lens.right_img_c_center_Y = 1e30; }},
      {kCalibTooFewMatches, [](Call& call) { call.lens.left_eye_magnify_h = 0; }},
      {kCalibTooFewMatches,
       [](Call& call) { call.lens.PIX_input_height = call.picture.height = 2; }},
  };
  // Several cases expect the same code, so a failure is told apart by its row, counted from 0.
  for (int row = 0; const auto& [code, change] : kCases) {
    Call call;
    change(call);
    EXPECT_EQ(call.Run().code, code) << "row " << row;
    ++row;
  }
}

}  // namespace
}  // namespace vyr::test
