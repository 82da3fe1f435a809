#pragma once

#include <string>

#include "abi/effect.h"
#include "abi/settings_record.h"
#include "tools/vyr_host/editor/clip.h"
#include "tools/vyr_host/editor/plugin.h"

// What an EffectReference points to: the editor's state of one instance of the effect.
struct vyr::OpaqueEffectInstance {
  explicit OpaqueEffectInstance(const editor::Plugin& plugin, editor::Clip* clip = nullptr)
      : plugin(plugin), clip(clip), parameters(plugin.DefaultParameters()) {}

  // Sends any command and answers the effect's result.
  int32_t Send(EffectCommand command, void* extra = nullptr);

  const editor::Plugin& plugin;
  editor::Clip* clip;
  editor::Parameters parameters;
  int32_t addedParameters = 0;
  EffectOutput output = {};
  bool isSourceSettings = false;
  std::string reportedError;
};

namespace vyr::editor {

using EffectInstance = OpaqueEffectInstance;

// The effect panel of a clip. As in an editor, each change lets the effect update the panel and
// then write the clip's settings record. What the effect refuses throws a Failure.
class EffectPanel {
 public:
  explicit EffectPanel(Clip& clip);
  EffectPanel(const EffectPanel&) = delete;
  EffectPanel& operator=(const EffectPanel&) = delete;
  ~EffectPanel();

  void Check(ParameterIndex checkbox, bool on);
  void Slide(ParameterIndex slider, double value);
  void Press(ParameterIndex button);

  const ParameterDefinition& operator[](ParameterIndex index) const {
    return m_effect.parameters[index];
  }

  // What the effect keeps of the importer's reply.
  SourceSettingsReply SequenceData() const;

  EffectInstance& Instance() { return m_effect; }

 private:
  void Changed(int32_t index);
  void Apply();

  EffectInstance m_effect;
};

extern const SourceSettingsSuite kSourceSettingsSuite;
extern const ParameterUtilitySuite kParameterUtilitySuite;

}  // namespace vyr::editor
