// The module's three exports.
#include <type_traits>

#include "host/effect/effect_entry.h"
#include "host/importer/importer_entry.h"

extern "C" {

// Exceptions stop in the noexcept function called here, which answers a failure instead.
int32_t xImportEntry(vyr::ImporterSelector selector, const vyr::StandardParameters* standard,
                     void* parameter1, void* parameter2) {
  return vyr::DispatchImporterSelector(selector, standard, parameter1, parameter2);
}

// The output layer is dropped because none of the commands handled behind this call draws a
// picture.
int32_t EffectMain(vyr::EffectCommand command, vyr::EffectInput* input, vyr::EffectOutput* output,
                   const vyr::ParameterDefinition* const* parameters, void* /*outputLayer*/,
                   void* extra) {
  return vyr::DispatchEffectCommand(command, input, output, parameters, extra);
}

vyr::HostStatus PluginDataEntryFunction(void* hostData, vyr::RegisterEffectCallback callback) {
  return vyr::RegisterEffect(hostData, callback);
}

}  // extern "C"

// A C export's name carries no parameter types, so a changed signature would still link; these
// checks make it a compile error instead.
static_assert(std::is_same_v<decltype(&xImportEntry), vyr::ImporterEntryFunction>);
static_assert(std::is_same_v<decltype(&EffectMain), vyr::EffectEntryFunction>);
static_assert(std::is_same_v<decltype(&PluginDataEntryFunction), vyr::RegistrationEntryFunction>);
