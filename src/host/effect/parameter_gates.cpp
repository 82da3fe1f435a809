/*
 * Works out which parameters a clip supports by changing a copy of the host's definitions. Rules
 * run in sequence on that copy: flags only accumulate after the initial reset, and later rules see
 * the boxes that earlier ones unchecked. The caller compares the copy with the host's definitions
 * to find what to pass on.
 */
#include "host/effect/parameter_gates.h"

#include <span>

#include "host/stored_settings.h"

namespace vyr {
namespace {

using Definitions = std::array<ParameterDefinition, kParameterCount>;
using ParameterList = std::span<const ParameterIndex>;

constexpr ParameterIndex kMissingInShortestRecord[] = {
    kNoConversionParameter, kLensMaskParameter, kTiltCorrectionParameter, kRollCorrectionParameter};
constexpr ParameterIndex kConversionParameters[] = {kParallaxParameter,
                                                    kAutomaticHorizontalParameter,
                                                    kTiltCorrectionParameter,
                                                    kRollCorrectionParameter,
                                                    kPanParameter,
                                                    kTiltParameter,
                                                    kRollParameter,
                                                    kLensMaskParameter};
constexpr ParameterIndex kNotForLensType3[] = {kLensMaskParameter};
constexpr ParameterIndex kNotForSingleLens[] = {kParallaxParameter, kLensMaskParameter};
constexpr ParameterIndex kNeedingLensCalibration[] = {
    kAutomaticHorizontalParameter, kTiltCorrectionParameter, kRollCorrectionParameter};
constexpr ParameterIndex kSeparateCorrections[] = {kTiltCorrectionParameter,
                                                   kRollCorrectionParameter};
constexpr ParameterIndex kCombinedCorrection[] = {kAutomaticHorizontalParameter};

// Unchecks checkboxes and gives them a UI flag.
void Withdraw(Definitions& definitions, ParameterList checkboxes, uint32_t uiFlag) {
  for (const ParameterIndex index : checkboxes) {
    definitions[index].checkbox.value = 0;
    definitions[index].uiFlags |= uiFlag;
  }
}

}  // namespace

Definitions GateParameters(HostParameters parameters, const SourceSettingsReply& clip,
                           bool surveyActive) {
  Definitions gated;
  for (size_t index = 0; index < gated.size(); ++index) {
    gated[index] = *parameters[index];
    // Starting from cleared flags lets a parameter become usable again when the cause is gone; its
    // other UI flags are kept. A box unchecked earlier stays unchecked.
    gated[index].uiFlags &= ~(kParameterUiDisabled | kParameterUiHidden);
  }
  if (!surveyActive) gated[kSurveyButton].uiFlags |= kParameterUiDisabled;

  const auto recordSize = static_cast<uint32_t>(clip.recordSize);
  if (clip.recordVersion == kSettingsVersion1 && recordSize == kSettingsSizeToRoll) {
    Withdraw(gated, kMissingInShortestRecord, kParameterUiDisabled);
  }
  // Read from the copy, after the rule above: with the shortest record a checked No Conversion has
  // just become 0, so it does not disable the others.
  if (gated[kNoConversionParameter].checkbox.value == 1) {
    for (const ParameterIndex index : kConversionParameters) {
      // Only disabled, not withdrawn: this rule keeps the values, so they are still there once No
      // Conversion is unchecked.
      gated[index].uiFlags |= kParameterUiDisabled;
    }
  }
  if (clip.isLensType3) Withdraw(gated, kNotForLensType3, kParameterUiDisabled);
  if (clip.isSingleLens) Withdraw(gated, kNotForSingleLens, kParameterUiDisabled);
  if (clip.hasLensCalibration == 0) Withdraw(gated, kNeedingLensCalibration, kParameterUiDisabled);

  // One of the two forms is hidden in either case, the single automatic box or the separate tilt
  // and roll boxes. Without lens calibration the hidden ones carry both flags.
  if (UsesAutomaticHorizontalCorrection(recordSize, clip.recordVersion)) {
    Withdraw(gated, kSeparateCorrections, kParameterUiHidden);
  } else {
    Withdraw(gated, kCombinedCorrection, kParameterUiHidden);
  }
  return gated;
}

}  // namespace vyr
