// The host's effect interface: registration, commands, and the records of an effect's parameters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/host_suites.h"

namespace vyr {

enum class EffectCommand : int32_t {
  kGlobalSetup = 1,
  kGlobalSetdown = 3,
  kParametersSetup = 4,
  kSequenceSetup = 5,
  kSequenceResetup = 6,
  kSequenceSetdown = 8,
  kUserChangedParameter = 13,  // extra: the parameter's index, const int32_t*
  kUpdateParametersUi = 14,
  kWriteSettingsRecord = 29,  // extra: the pointer to the VRSettingsRecord, void* const*
};

// What the effect answers, besides the errors of the host that it passes back.
enum EffectResult : int32_t {
  kEffectSuccess = 0,
  kEffectInternalError = 4,
  kEffectSuiteMissing = 13,
  kEffectOutOfMemory = 512,
};

// Where each of the source-settings effect's parameters stands; 0 is the clip itself.
enum ParameterIndex : int32_t {
  kClipParameter,
  kWebsiteButton,
  kUpdateButton,
  kSurveyButton,
  kNoConversionParameter,
  kParallaxParameter,
  kAutomaticHorizontalParameter,
  kTiltCorrectionParameter,
  kRollCorrectionParameter,
  kManualGroupStart,
  kPanParameter,
  kTiltParameter,
  kRollParameter,
  kManualGroupEnd,
  kLensMaskParameter,
  kParameterCount,
};

enum class ParameterKind : int32_t {
  kClip = 0,
  kCheckbox = 4,
  kFloatSlider = 10,
  kGroupStart = 13,
  kGroupEnd = 14,
  kButton = 15,
};

inline constexpr uint32_t kParameterUiDisabled = 0x20;
inline constexpr uint32_t kParameterUiHidden = 0x200;
inline constexpr size_t kParameterNameSize = 260;

struct ParameterDefinition {
  struct Checkbox {
    int32_t value;
    int32_t defaultValue;
  };
  struct Slider {
    double value;
    double defaultValue;
    float validMinimum;
    float validMaximum;
    float sliderMinimum;
    float sliderMaximum;
    int32_t precision;  // decimal places shown
    float curveTolerance;
  };

  int32_t id;  // what the host stores the value under
  ParameterKind kind;
  uint32_t flags;
  uint32_t uiFlags;
  int32_t valueChanged;  // 1 tells the host to take the value over in an update
  char name[kParameterNameSize];
  const char* label;  // of a button or a checkbox; stays valid while the module is loaded
  Checkbox checkbox;
  Slider slider;
};
static_assert(offsetof(ParameterDefinition, name) == 20);
static_assert(offsetof(ParameterDefinition, label) == 280);
static_assert(offsetof(ParameterDefinition, slider) == 296 && sizeof(ParameterDefinition) == 336);

struct EffectUtilities {
  HostMemoryFunctions memory;
  // Copies a text into a ParameterDefinition's name, cutting it to fit.
  void (*copyParameterName)(char* name, const char* text);
  void (*reportError)(EffectReference effect, const char* message);
};

struct EffectInput {
  HostStatus (*addParameter)(EffectReference effect, const ParameterDefinition* definition);
  const EffectUtilities* utilities;
  EffectReference effect;
  HostHandle sequenceData;
  const SuiteAccess* suiteAccess;
};
static_assert(offsetof(EffectInput, sequenceData) == 24 && sizeof(EffectInput) == 40);

struct EffectOutput {
  uint32_t version;
  int32_t parameterCount;
  HostHandle sequenceData;  // the host hands it back in the input of later commands
  uint32_t flags;
  uint32_t secondFlags;
};
static_assert(offsetof(EffectOutput, sequenceData) == 8 && sizeof(EffectOutput) == 24);

// `parameters` holds kParameterCount pointers, by ParameterIndex. Answers an EffectResult.
using EffectEntryFunction = int32_t (*)(EffectCommand command, EffectInput* input,
                                        EffectOutput* output,
                                        const ParameterDefinition* const* parameters,
                                        void* outputLayer, void* extra);
inline constexpr const char* kEffectEntryName = "EffectMain";

using RegisterEffectCallback = HostStatus (*)(void* hostData, const char* name,
                                              const char* matchName, const char* category,
                                              const char* entryName, uint32_t kind,
                                              int32_t interfaceMajor, int32_t interfaceMinor,
                                              int32_t reserved);
using RegistrationEntryFunction = HostStatus (*)(void* hostData, RegisterEffectCallback callback);
inline constexpr const char* kRegistrationEntryName = "PluginDataEntryFunction";

}  // namespace vyr
