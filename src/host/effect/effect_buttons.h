// What the effect's three buttons do.
#pragma once

#include <cstdint>

namespace vyr {

// Acts on a pressed button; any other ParameterIndex needs nothing done.
void EffectUserChangedParam(int32_t index);

// Starts the maker's updater, if it is installed, and does not wait for it.
void LaunchUpdater();

}  // namespace vyr
