#pragma once

#include "abi/effect.h"

namespace vyr {

// Tells the host the effect's names and entry point, and answers what the callback answered.
HostStatus RegisterEffect(void* hostData, RegisterEffectCallback callback) noexcept;

// Runs one command of the host. A command that the effect does not know succeeds.
int32_t DispatchEffectCommand(EffectCommand command, EffectInput* input, EffectOutput* output,
                              const ParameterDefinition* const* parameters, void* extra) noexcept;

}  // namespace vyr
