/*
 * Checks how ParseSettings reads the calibration documents: those that the module supplies, a
 * document with extra content, and malformed ones. A refusal shows as an empty optional.
 */
#include "standins/alignra/settings.h"

#include <gtest/gtest.h>

#include "optra/calibration/settings_documents.h"

namespace vyr::alignra {
namespace {

TEST(CalibrationSettings, TheModulesDocumentsAreUnderstood) {
  const auto parse = [](AlignraSettings which) {
    return ParseSettings(GetSettingsDocument(which)).value();
  };
  // The other two documents rely on the defaults being what the first one says.
  EXPECT_TRUE(parse(AlignraSettings::kGeneral) == Settings());
  EXPECT_LT(parse(AlignraSettings::kScreenLens).expectedPan, Settings().expectedPan);
  EXPECT_LT(parse(AlignraSettings::kScreenLensSpecial).workingDiameter, Settings().workingDiameter);
}

TEST(CalibrationSettings, OnlyKnownKeysOfTheRootMappingCount) {
  // The spaces before the colon, the comments, the blank line and the unknown key must do no harm,
  // and the 50 under another root key must not replace the 30.
  const auto settings = ParseSettings(
      "%YAML:1.0\n---\ncalib: # tuning\n\n  name: x\n  least_matches : 30 # more\nother:\n  "
      "least_matches: 50");
  EXPECT_EQ(settings.value().leastMatches, 30);
}

TEST(CalibrationSettings, AWrongDocumentIsRefused) {
  // Covers a missing header, a missing root mapping, a value that is no number, a key without a
  // colon, and numbers that parse but cannot be used.
  for (const char* document :
       {"calib:\n", "%YAML:1.0\nother:\n", "%YAML:1.0\ncalib:\n  least_matches: many",
        "%YAML:1.0\ncalib:\n  least_matches", "%YAML:1.0\ncalib:\n  corners_across: 0",
        "%YAML:1.0\ncalib:\n  expected_pan: nan"}) {
    EXPECT_FALSE(ParseSettings(document)) << document;
  }
}

}  // namespace
}  // namespace vyr::alignra
