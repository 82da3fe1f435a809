/*
 * Describes the effect's parameters in one table, adds them to the host and reads their values
 * back. EffectParamsSetup picks the localised or the English text for a row, builds a definition
 * from it and hands that to the host. ReadUserSettings later finds the values by ParameterIndex,
 * so table, enumeration and host must agree on the order.
 */
#include "host/effect/effect_parameters.h"

#include <array>
#include <mutex>
#include <optional>
#include <string>

#include "host/startup/resource_library.h"

namespace vyr {
namespace {

struct ParameterRow {
  ParameterIndex index;
  int32_t id;  // stored in projects: never reuse or change one
  ParameterKind kind;
  uint32_t stringId = 0;  // in the resource library; 0 for a parameter without a text
  const char* englishText = "";
  bool onByDefault = false;
};

using enum ParameterKind;

// The host is not given `index`, only the order of the addParameter calls, so the rows have to
// stay in ParameterIndex order.
constexpr ParameterRow kParameters[] = {
    {kWebsiteButton, 8, kButton, 124, "Open Orvel Website"},
    {kUpdateButton, 9, kButton, 125, "Check for Updates"},
    {kSurveyButton, 10, kButton, 126, "Survey..."},
    {kNoConversionParameter, 11, kCheckbox, 122, "No Conversion"},
    {kParallaxParameter, 1, kCheckbox, 101, "Parallax Correction", true},
    {kAutomaticHorizontalParameter, 2, kCheckbox, 102, "Automatic Horizontal Correction"},
    {kTiltCorrectionParameter, 14, kCheckbox, 132, "Tilt Horizontal Correction"},
    {kRollCorrectionParameter, 15, kCheckbox, 133, "Roll Horizontal Correction"},
    {kManualGroupStart, 3, kGroupStart, 103, "Manual Horizontal Correction"},
    {kPanParameter, 4, kFloatSlider, 104, "Pan"},
    {kTiltParameter, 5, kFloatSlider, 105, "Tilt"},
    {kRollParameter, 6, kFloatSlider, 106, "Roll"},
    {kManualGroupEnd, 7, kGroupEnd},
    {kLensMaskParameter, 12, kCheckbox, 123, "Lens Mask"},
};
// The 14 rows leave one of the 15 indices undescribed, and the count reported to the host includes
// that one.
static_assert(std::size(kParameters) == kParameterCount - 1);

constexpr uint32_t kButtonFlags = 0x40;
constexpr uint32_t kValueFlags = 2;

constexpr float kLargestAngle = 5;  // degrees
// The valid range and the slider's range are both -5 to 5, so no valid angle lies off the slider.
constexpr ParameterDefinition::Slider kAngleSlider = {.value = 0,
                                                      .defaultValue = 0,
                                                      .validMinimum = -kLargestAngle,
                                                      .validMaximum = kLargestAngle,
                                                      .sliderMinimum = -kLargestAngle,
                                                      .sliderMaximum = kLargestAngle,
                                                      .precision = 1,
                                                      .curveTolerance = 0.05f};

using ParameterTexts = std::array<std::string, kParameterCount>;

// All or nothing: a single missing text gives nullopt, so localised and English names are not
// mixed. The group end has string id 0 and keeps an empty text.
std::optional<ParameterTexts> LoadAllTexts() {
  ParameterTexts texts;
  for (const ParameterRow& row : kParameters) {
    if (row.stringId == 0) continue;
    const auto text = LoadParamNames(row.stringId);
    if (!text) return std::nullopt;
    texts[row.index] = *text;
  }
  return texts;
}

// The host keeps pointers to the labels, so the texts never change once they are loaded.
const ParameterTexts* LocalisedTexts() {
  static std::mutex mutex;
  static std::optional<ParameterTexts> texts;
  const std::lock_guard lock(mutex);
  // A failed load is not remembered, so the next call tries again. After a success the optional is
  // not assigned again, which keeps the returned pointer valid once the lock is released.
  if (!texts) texts = LoadAllTexts();
  return texts ? &*texts : nullptr;
}

ParameterDefinition Define(const ParameterRow& row, const char* text,
                           const EffectUtilities& utilities) {
  ParameterDefinition definition{};
  definition.id = row.id;
  definition.kind = row.kind;
  switch (row.kind) {
    case kButton:
      definition.flags = kButtonFlags;
      // Only the pointer is stored, so `text` must outlive the definition; both sources do, being
      // static strings or literals.
      definition.label = text;
      break;
    case kCheckbox:
      definition.flags = kValueFlags;
      definition.label = text;
      definition.checkbox = {.value = row.onByDefault, .defaultValue = row.onByDefault};
      break;
    case kFloatSlider:
      definition.flags = kValueFlags;
      definition.slider = kAngleSlider;
      // A slider is named like a group start: the text goes into `name` instead of being pointed
      // to by `label`.
      [[fallthrough]];
    case kGroupStart:
      utilities.copyParameterName(definition.name, text);
      break;
    default:
      break;
  }
  return definition;
}

}  // namespace

int32_t EffectParamsSetup(const EffectInput& input, EffectOutput& output) {
  const ParameterTexts* localised = LocalisedTexts();
  for (const ParameterRow& row : kParameters) {
    const char* text = localised ? (*localised)[row.index].c_str() : row.englishText;
    const ParameterDefinition definition = Define(row, text, *input.utilities);
    if (const HostStatus error = input.addParameter(input.effect, &definition)) return error;
  }
  // Set only when every parameter was added; an earlier error leaves the output untouched.
  output.parameterCount = kParameterCount;
  return kEffectSuccess;
}

VRSettingsRecord ReadUserSettings(HostParameters parameters) {
  VRSettingsRecord settings;
  settings.parallaxCorrection = parameters[kParallaxParameter]->checkbox.value;
  settings.automaticHorizontalCorrection =
      parameters[kAutomaticHorizontalParameter]->checkbox.value;
  settings.pan = parameters[kPanParameter]->slider.value;
  settings.tilt = parameters[kTiltParameter]->slider.value;
  settings.roll = parameters[kRollParameter]->slider.value;
  settings.noConversion = parameters[kNoConversionParameter]->checkbox.value;
  settings.lensMask = parameters[kLensMaskParameter]->checkbox.value;
  settings.tiltCorrection = parameters[kTiltCorrectionParameter]->checkbox.value;
  settings.rollCorrection = parameters[kRollCorrectionParameter]->checkbox.value;
  return settings;
}

}  // namespace vyr
