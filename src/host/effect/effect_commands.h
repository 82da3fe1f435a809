// The handlers of the effect's commands. One that needs a suite the host does not offer tells the
// user and throws kEffectSuiteMissing.
#pragma once

#include "abi/effect.h"
#include "host/effect/effect_parameters.h"

namespace vyr {

// Loads the texts, and announces the effect as the source-settings effect.
int32_t EffectGlobalSetup(const EffectInput& input, EffectOutput& output);

int32_t EffectGlobalSetdown(EffectInput& input, EffectOutput& output);

// Asks the clip's importer for its SourceSettingsReply and keeps that as the sequence data.
int32_t EffectSequenceSetup(const EffectInput& input, EffectOutput& output);

// Disposes of the sequence data, if there is any, and clears it in both records.
void DisposeSequenceData(EffectInput& input, EffectOutput& output);

// Passes the host every parameter whose state the clip or the other values have changed.
int32_t EffectUpdateParamsUI(const EffectInput& input, HostParameters parameters);

}  // namespace vyr
