// Which of the effect's parameters a clip leaves to the user.
#pragma once

#include <array>

#include "abi/effect.h"
#include "abi/settings_record.h"
#include "host/effect/effect_parameters.h"

namespace vyr {

// The definitions as they should be shown for `clip`: what does not apply to it is unchecked and
// disabled or hidden, everything else is enabled and visible.
std::array<ParameterDefinition, kParameterCount> GateParameters(HostParameters parameters,
                                                                const SourceSettingsReply& clip,
                                                                bool surveyActive);

}  // namespace vyr
