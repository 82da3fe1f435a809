/*
 * Plays the editor's part towards the plug-in's effect. Send hands the effect the instance's
 * state, and the callbacks above it write their results back into the same instance. EffectPanel
 * attaches to a clip, puts a control's new value in place, reports the change, and then has the
 * effect refresh the panel and write the clip's settings bytes, which the clip's next requests
 * carry. The panel keeps a pointer to the clip, so the clip must outlive it.
 */
#include "tools/vyr_host/editor/effect.h"

#include <cstdio>
#include <cstring>

#include "tools/vyr_host/editor/services.h"

namespace vyr::editor {
namespace {

constexpr HostStatus kNoSuchParameter = 516;

HostStatus AddParameter(EffectReference effect, const ParameterDefinition* definition) {
  // Added parameters start at index 1, and slot 0 keeps its default. With a kParameterCount of 5,
  // four could be added, at 1 to 4, and a fifth would be refused.
  if (effect->addedParameters + 1 >= kParameterCount) return kNoSuchParameter;
  effect->parameters[++effect->addedParameters] = *definition;
  return kHostSuccess;
}

HostStatus UpdateParameter(EffectReference effect, int32_t index,
                           const ParameterDefinition* update) {
  if (index < 0 || index >= kParameterCount) return kNoSuchParameter;
  ParameterDefinition& parameter = effect->parameters[index];
  parameter.uiFlags = update->uiFlags;
  // The flags are taken over in either case, but the checkbox only when marked as changed, so that
  // a refresh of the flags does not undo what the user set.
  if (update->valueChanged) parameter.checkbox = update->checkbox;
  return kHostSuccess;
}

HostStatus AskImporter(EffectReference effect, void* reply, int32_t replySize) {
  // The request holds the address of the local pointer, not the pointer itself, so it is good only
  // during this call. An instance without a clip sends null private data.
  SourceSettingsRequest request = {
      .reply = &reply,
      .replySize = replySize,
      .privateData = effect->clip ? effect->clip->PrivateData() : nullptr};
  return effect->plugin.Import(ImporterSelector::kSourceSettings, nullptr, &request);
}

HostStatus MarkAsSourceSettings(EffectReference effect, bool isSourceSettings) {
  effect->isSourceSettings = isSourceSettings;
  return kHostSuccess;
}

// A parameter name is cut to kParameterNameSize - 1 characters and a closing zero. A reported
// error replaces the one before it and does not by itself make Send fail.
const EffectUtilities& Utilities() {
  static const EffectUtilities utilities = {
      .memory = Memory(),
      .copyParameterName =
          [](char* name, const char* text) { std::snprintf(name, kParameterNameSize, "%s", text); },
      .reportError = [](EffectReference effect, const char* text) { effect->reportedError = text; },
  };
  return utilities;
}

}  // namespace

const SourceSettingsSuite kSourceSettingsSuite = {.askImporter = AskImporter,
                                                  .markAsSourceSettings = MarkAsSourceSettings};
const ParameterUtilitySuite kParameterUtilitySuite = {.update = UpdateParameter};

EffectPanel::EffectPanel(Clip& clip) : m_effect(clip.GetPlugin(), &clip) {
  Require(m_effect.Send(EffectCommand::kSequenceSetup), "the effect did not attach to the clip");
  // Applied at once, so that the clip's settings match the panel before the first change.
  Apply();
}

EffectPanel::~EffectPanel() { m_effect.Send(EffectCommand::kSequenceSetdown); }

void EffectPanel::Check(ParameterIndex checkbox, bool on) {
  // Set before the effect is told, because the effect reads the value through the pointers that
  // Send passes.
  m_effect.parameters[checkbox].checkbox.value = on;
  Changed(checkbox);
}

void EffectPanel::Slide(ParameterIndex slider, double value) {
  m_effect.parameters[slider].slider.value = value;
  Changed(slider);
}

void EffectPanel::Press(ParameterIndex button) { Changed(button); }

SourceSettingsReply EffectPanel::SequenceData() const {
  SourceSettingsReply reply;
  // Copied out while the handle is locked. The handle must hold at least sizeof reply bytes, so
  // the effect must have stored its sequence data by now.
  std::memcpy(&reply, Memory().lockHandle(m_effect.output.sequenceData), sizeof reply);
  Memory().unlockHandle(m_effect.output.sequenceData);
  return reply;
}

void EffectPanel::Changed(int32_t index) {
  Require(m_effect.Send(EffectCommand::kUserChangedParameter, &index),
          "the effect refused a change");
  Apply();
}

void EffectPanel::Apply() {
  Require(m_effect.Send(EffectCommand::kUpdateParametersUi), "the effect did not update its panel");
  // These are the clip's own bytes, and nothing here resizes them, so the vector must have its
  // full length already.
  void* record = m_effect.clip->SettingsBytes().data();
  Require(m_effect.Send(EffectCommand::kWriteSettingsRecord, &record),
          "the effect did not write the settings");
}

}  // namespace vyr::editor

int32_t vyr::OpaqueEffectInstance::Send(EffectCommand command, void* extra) {
  EffectInput input = {.addParameter = editor::AddParameter,
                       .utilities = &editor::Utilities(),
                       .effect = this,
                       .sequenceData = output.sequenceData,
                       .suiteAccess = &editor::Suites()};
  std::array<const ParameterDefinition*, kParameterCount> pointers;
  for (size_t i = 0; i < pointers.size(); ++i) pointers[i] = &parameters[i];
  return plugin.EffectEntry()(command, &input, &output, pointers.data(), nullptr, extra);
}
