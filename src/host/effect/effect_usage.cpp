/*
 * Guards the process's single set of usage counters with one mutex, which every function here
 * takes before touching them. Sequence setups only raise a flag, and that flag decides at the end
 * whether the counters are sent.
 */
#include "host/effect/effect_usage.h"

#include <mutex>

#include "host/startup/module_facts.h"

namespace vyr {
namespace {

std::mutex usageMutex;
EffectUsageStats usage;
bool sequenceWasSetUp = false;

}  // namespace

void StartEffectUsage() {
  const ModuleFacts& facts = GetModuleFacts();
  const std::lock_guard lock(usageMutex);
  usage.SetUp(facts.hostFileName, facts.hostVersion);
}

void NoteSequenceSetup() {
  const std::lock_guard lock(usageMutex);
  sequenceWasSetUp = true;
}

void CountEffectSettings(const VRSettingsRecord& settings) {
  const std::lock_guard lock(usageMutex);
  usage.CountParamChanges(settings);
}

void CountEffectButton(EffectButton button) {
  const std::lock_guard lock(usageMutex);
  usage.CountButton(button);
}

void SendEffectUsage() {
  // Held through the hand-over, so other threads cannot count meanwhile.
  const std::lock_guard lock(usageMutex);
  if (sequenceWasSetUp) SendEffectUsageSurvey(GetModuleFacts().version, usage);
}

}  // namespace vyr
