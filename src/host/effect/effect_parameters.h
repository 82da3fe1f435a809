// The source-settings effect's fourteen parameters.
#pragma once

#include <span>

#include "abi/effect.h"
#include "abi/settings_record.h"

namespace vyr {

// The host's current definitions, by ParameterIndex.
using HostParameters = std::span<const ParameterDefinition* const, kParameterCount>;

// Adds the parameters with their localised names, or with the English ones unless the resource
// library has them all. An error of the host stops it and is the answer.
int32_t EffectParamsSetup(const EffectInput& input, EffectOutput& output);

// The parameters' values in the fields of a settings record.
VRSettingsRecord ReadUserSettings(HostParameters parameters);

}  // namespace vyr
