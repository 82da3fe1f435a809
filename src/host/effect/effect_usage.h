// The effect's share of the usage survey: one set of counters for the process, from any thread.
#pragma once

#include "abi/settings_record.h"
#include "survey/effect_usage_stats.h"

namespace vyr {

// Notes the host's name and version, and takes the parameters' defaults as last seen.
void StartEffectUsage();

void NoteSequenceSetup();
void CountEffectSettings(const VRSettingsRecord& settings);
void CountEffectButton(EffectButton button);

// Hands the counters to the survey, if the effect was ever applied to a clip.
void SendEffectUsage();

}  // namespace vyr
