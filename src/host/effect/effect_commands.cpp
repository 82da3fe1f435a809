/*
 * Handles the effect's setup, teardown and parameter updates for the host. Sequence setup stores
 * the importer's answer about the clip in a host handle, and each parameter update reads that
 * answer back, gates the parameters by it and passes on only the differences. Global setup starts
 * the usage counters that global setdown sends.
 */
#include "host/effect/effect_commands.h"

#include <optional>

#include "host/acquired_suite.h"
#include "host/effect/effect_usage.h"
#include "host/effect/parameter_gates.h"
#include "host/locked_handle.h"
#include "host/startup/resource_library.h"
#include "survey/usage_survey.h"

namespace vyr {
namespace {

// In the host's own coding.
constexpr uint32_t kEffectVersion = 0xC0601;
constexpr uint32_t kEffectFlags = 0x4200000;
constexpr uint32_t kEffectSecondFlags = 8;

template <class Suite>
AcquiredSuite<Suite> RequireSuite(const EffectInput& input) {
  AcquiredSuite<Suite> suite(input.suiteAccess);
  if (!suite) {
    input.utilities->reportError(input.effect, "Not able to acquire AEFX Suite.");
    throw kEffectSuiteMissing;
  }
  return suite;
}

// Answers a copy, which outlives the local lock; without sequence data the answer is a default
// reply.
SourceSettingsReply ReadSequenceData(const EffectInput& input) {
  const LockedHandle<SourceSettingsReply> reply(input.utilities->memory, input.sequenceData);
  return reply ? *reply : SourceSettingsReply{};
}

int32_t PassChangedParameters(const EffectInput& input, HostParameters current,
                              std::span<ParameterDefinition> wanted) {
  // Acquired at the first difference, so an update that changes nothing succeeds even if the host
  // lacks the suite.
  std::optional<AcquiredSuite<ParameterUtilitySuite>> suite;
  for (int32_t index = 0; index < kParameterCount; ++index) {
    ParameterDefinition& definition = wanted[index];
    const bool isCheckbox = definition.kind == ParameterKind::kCheckbox;
    // Gating touches only UI flags and checkbox values, so slider values need no comparison.
    const bool differs =
        definition.uiFlags != current[index]->uiFlags ||
        (isCheckbox && definition.checkbox.value != current[index]->checkbox.value);
    if (!differs) continue;

    if (isCheckbox) definition.valueChanged = 1;
    if (!suite) suite.emplace(RequireSuite<ParameterUtilitySuite>(input));
    if (const HostStatus error = (*suite)->update(input.effect, index, &definition)) return error;
  }
  return kEffectSuccess;
}

}  // namespace

int32_t EffectGlobalSetup(const EffectInput& input, EffectOutput& output) {
  LoadResourceLibrary();
  StartEffectUsage();

  output.version = kEffectVersion;
  output.flags = kEffectFlags;
  output.secondFlags = kEffectSecondFlags;
  return RequireSuite<SourceSettingsSuite>(input)->markAsSourceSettings(input.effect, true);
}

int32_t EffectGlobalSetdown(EffectInput& input, EffectOutput& output) {
  WaitForResourceUsers();
  SendEffectUsage();
  DisposeSequenceData(input, output);
  return kEffectSuccess;
}

int32_t EffectSequenceSetup(const EffectInput& input, EffectOutput& output) {
  SourceSettingsReply reply;
  // A clip that does not answer leaves the reply at "nothing is known".
  RequireSuite<SourceSettingsSuite>(input)->askImporter(input.effect, &reply, sizeof reply);

  const HostHandle handle = NewHandleWith(input.utilities->memory, sizeof reply, reply);
  if (!handle) return kEffectOutOfMemory;
  output.sequenceData = handle;
  NoteSequenceSetup();
  return kEffectSuccess;
}

void DisposeSequenceData(EffectInput& input, EffectOutput& output) {
  if (input.sequenceData) input.utilities->memory.disposeHandle(input.sequenceData);
  // Cleared in both records so that a repeated disposal finds nothing, and a resetup that then
  // fails leaves no stale handle behind.
  input.sequenceData = nullptr;
  output.sequenceData = nullptr;
}

int32_t EffectUpdateParamsUI(const EffectInput& input, HostParameters parameters) {
  auto gated = GateParameters(parameters, ReadSequenceData(input), IsUsageSurveyActive());
  const int32_t result = PassChangedParameters(input, parameters, gated);
  // Counts the host's values as they came in, not the gated copy, and does so even if an update
  // returned an error.
  CountEffectSettings(ReadUserSettings(parameters));
  return result;
}

}  // namespace vyr
