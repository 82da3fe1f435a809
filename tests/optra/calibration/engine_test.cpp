// The calibration and the export as the clip pipeline reaches them: through the engine.
#include <gmock/gmock.h>

#include "clipinfo/product_tables.h"
#include "optra/calibration/alignra_startup.h"
#include "optra/optra_impl.h"
#include "platform/file.h"
#include "tests/optra/calibration/scripted_library.h"

namespace vyr::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The clip's record, the override and the manual angles all differ, so a test can tell from the
// written text which of them was used: a tilt of 11 comes from the clip and 22 from the override.
class EngineCalibration : public ScriptedLibrary {
 protected:
  EngineCalibration() {
    // The engine is handed no library, so the start for the whole process has to succeed first.
    EXPECT_TRUE(InitAlignraLib(PrepareDouble("1.2.0.0")));
    engine.SetCalibParamOverride({.left_eye_psi = 22});
    engine.SetManualAngles(1.5, 0, 0);
  }

  static ClipOptics Clip() {
    ClipOptics clip;
    clip.file.lensType = LensType::kDualScreen;
    clip.file.cameraModelId = ScreenTuningModelId;
    clip.record.left_eye_psi = 11;
    return clip;
  }

  KroOptraImpl engine{Clip(), 1, 1};
};

// Override and manual angles must not reach the calibration input. With too few matches the engine
// returns false but still reports the code.
TEST_F(EngineCalibration, StartsFromTheClipsOwnRecordAndSucceedsOnlyWithUsableValues) {
  for (const int32_t code : {kCalibSuccess, kCalibWeakFit, kCalibTooFewMatches}) {
    script = [&](const CalibCall& call) {
      EXPECT_THAT(ReadNarrowPath(call.inputPath),
                  AllOf(HasSubstr("\nleft_eye_psi = 11.0"), HasSubstr("m_left_eye_lambda = 0.0")));
      EXPECT_EQ(ReadNarrowPath(call.settingsPath),
                GetSettingsDocument(AlignraSettings::kScreenLensSpecial));
      // Three pixels need 9 bytes, so each row has 3 bytes of padding. Two rows of 12 use exactly
      // the fixture's 24 bytes.
      EXPECT_EQ(std::tuple(call.image.width, call.image.height, call.image.stride),
                std::tuple(3, 2, 12));
      call.Answer("");
      return code;
    };
    Result result;
    EXPECT_EQ(engine.CreateCalibParam(pixels.data(), 3, 2, 12, false, result.values, result.status),
              code != kCalibTooFewMatches);
    EXPECT_EQ(result.status.code, code);
  }
}

TEST_F(EngineCalibration, ExportsTheRecordWithTheUsersSettings) {
  const ScratchFolder folder;
  const std::u16string path = folder.PathOf(u"lens.ini");
  ASSERT_TRUE(engine.ExportOptraParam(path));
  // Here the user's settings do count: the tilt is the override's, and 1.5 degrees appear as 1500
  // thousandths.
  EXPECT_THAT(ReadNarrowPath(platform::ToNarrowPath(path).value()),
              AllOf(HasSubstr("\nleft_eye_psi = 22.0"), HasSubstr("m_left_eye_lambda = 1500.0")));
}

}  // namespace
}  // namespace vyr::test
