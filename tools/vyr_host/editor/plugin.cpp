/*
 * Loads the module, looks up its entry points and starts its effect and then its importer.
 * Registration comes first, because it supplies the name of the effect's entry point. After that,
 * importer calls go through Import and effect calls through OpaqueEffectInstance::Send. The
 * destructor shuts the two down in reverse order.
 */
#include "tools/vyr_host/editor/plugin.h"

#include "platform/library.h"
#include "platform/path.h"
#include "platform/text.h"
#include "tools/vyr_host/editor/effect.h"
#include "tools/vyr_host/editor/services.h"

namespace vyr::editor {
namespace {

template <typename Function>
Function FindEntry(const platform::Library& module, const std::string& name) {
  const auto entry = module.Find<Function>(name.c_str());
  if (!entry) throw Failure("the plug-in does not export " + name);
  return entry;
}

// The module calls this back with the pointer to m_registration that the constructor passed along.
// The strings are copied, so they do not depend on the module's buffers.
HostStatus Register(void* registration, const char* name, const char* matchName,
                    const char* category, const char* entryName, uint32_t kind, int32_t major,
                    int32_t minor, int32_t reserved) {
  *static_cast<Registration*>(registration) = {name, matchName, category, entryName,
                                               kind, major,     minor,    reserved};
  return kHostSuccess;
}

}  // namespace

void Require(int32_t answer, const std::string& whatFailed) {
  if (answer != 0) {
    // Require(3, "cannot close the clip") throws with the text "cannot close the clip (result 3)",
    // while whatFailed keeps the text without the number.
    throw Failure(whatFailed + " (result " + std::to_string(answer) + ")", answer, whatFailed);
  }
}

Plugin::Plugin(std::u16string_view folder) {
  const std::u16string path = platform::JoinPath(folder, u"VyrVRPlugin.prm");
  const auto module = platform::Library::Load(path);
  if (!module) throw Failure("cannot load " + platform::ToUtf8(path));

  Require(FindEntry<RegistrationEntryFunction>(*module, kRegistrationEntryName)(&m_registration,
                                                                                Register),
          "the effect did not register");
  m_effectEntry = FindEntry<EffectEntryFunction>(*module, m_registration.entryName);
  m_importerEntry = FindEntry<ImporterEntryFunction>(*module, kImporterEntryName);

  SetUpEffect();
  const int32_t answer = Import(ImporterSelector::kInitialise, &m_information, nullptr);
  // The Require below throws out of the constructor, and then the destructor does not run, so the
  // effect must be set down here.
  if (answer != kImporterSuccess) SetDownEffect();
  Require(answer,
          "the importer did not start: a library in VyrVRPluginLib or the temporary folder is "
          "unusable");
}

Plugin::~Plugin() {
  Import(ImporterSelector::kShutDown, nullptr, nullptr);
  SetDownEffect();
}

int32_t Plugin::Import(ImporterSelector selector, void* parameter1, void* parameter2) const {
  return m_importerEntry(selector, &Standard(), parameter1, parameter2);
}

void Plugin::SetUpEffect() {
  EffectInstance effect(*this);
  Require(effect.Send(EffectCommand::kGlobalSetup), "the effect did not start");
  Require(effect.Send(EffectCommand::kParametersSetup),
          "the effect did not declare its parameters");
  // The flag is set by the markAsSourceSettings callback while the commands above run.
  if (!effect.isSourceSettings) throw Failure("the effect is no source-settings effect");
  m_globalOutput = effect.output;
  // Kept because this instance ends here: later instances start from a copy of these parameters
  // instead of declaring them again.
  m_parameters = effect.parameters;
}

void Plugin::SetDownEffect() { EffectInstance(*this).Send(EffectCommand::kGlobalSetdown); }

}  // namespace vyr::editor
