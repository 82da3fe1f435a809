/*
 * Receives the host's commands and routes each to its handler, passing a pointer through Required
 * only when the command uses it. Handlers answer with a result or throw one; DispatchEffectCommand
 * turns either into a number, so no exception reaches the host. RegisterEffect separately gives
 * the host the names, kind and interface version.
 */
#include "host/effect/effect_entry.h"

#include "abi/fourcc.h"
#include "host/effect/effect_buttons.h"
#include "host/effect/effect_commands.h"
#include "host/required_record.h"
#include "host/stored_settings.h"

namespace vyr {
namespace {

constexpr FourCC kEffectKind = BoxCode("eFKT");
constexpr int32_t kInterfaceMajor = 13;
constexpr int32_t kInterfaceMinor = 27;
constexpr int32_t kReservedValue = 8;

int32_t RunCommand(EffectCommand command, EffectInput* input, EffectOutput* output,
                   const ParameterDefinition* const* parameters, void* extra) {
  // Evaluated only by the commands that read parameters, so the others accept a null array.
  const auto hostParameters = [&] {
    return HostParameters(&Required(parameters), kParameterCount);
  };
  switch (command) {
    case EffectCommand::kGlobalSetup:
      return EffectGlobalSetup(Required(input), Required(output));
    case EffectCommand::kGlobalSetdown:
      return EffectGlobalSetdown(Required(input), Required(output));
    case EffectCommand::kParametersSetup:
      return EffectParamsSetup(Required(input), Required(output));
    case EffectCommand::kSequenceResetup:
      // The old reply goes first; the setup below then asks the importer again and stores a new
      // one.
      DisposeSequenceData(Required(input), Required(output));
      [[fallthrough]];
    case EffectCommand::kSequenceSetup:
      return EffectSequenceSetup(Required(input), Required(output));
    case EffectCommand::kSequenceSetdown:
      DisposeSequenceData(Required(input), Required(output));
      break;
    case EffectCommand::kUserChangedParameter:
      EffectUserChangedParam(RequiredAs<const int32_t>(extra));
      break;
    case EffectCommand::kUpdateParametersUi:
      return EffectUpdateParamsUI(Required(input), hostParameters());
    case EffectCommand::kWriteSettingsRecord:
      // `extra` points to a pointer here; if that inner pointer is null, nothing is written and
      // the command still succeeds.
      if (void* const record = RequiredAs<void* const>(extra)) {
        WriteUserSettings(ReadUserSettings(hostParameters()), record);
      }
      break;
  }
  return kEffectSuccess;
}

}  // namespace

HostStatus RegisterEffect(void* hostData, RegisterEffectCallback callback) noexcept {
  try {
    return Required(callback)(hostData, "Vyr VR Plugin", "VyrVRSourceEffect", "Vyr VR",
                              kEffectEntryName, kEffectKind, kInterfaceMajor, kInterfaceMinor,
                              kReservedValue);
  } catch (...) {
    return kEffectInternalError;
  }
}

int32_t DispatchEffectCommand(EffectCommand command, EffectInput* input, EffectOutput* output,
                              const ParameterDefinition* const* parameters, void* extra) noexcept {
  try {
    return RunCommand(command, input, output, parameters, extra);
  } catch (EffectResult error) {
    // A catch clause does not convert a thrown value to another number type, so int32_t needs its
    // own clause below.
    return error;
  } catch (int32_t hostError) {
    return hostError;
  } catch (...) {
    return kEffectInternalError;
  }
}

}  // namespace vyr
