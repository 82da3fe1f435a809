#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "abi/effect.h"
#include "abi/importer.h"
#include "platform/media_services.h"

namespace vyr::editor {

// The module refused a step. The text is one plain line.
struct Failure : std::runtime_error {
  explicit Failure(const std::string& what, int32_t answer = 0) : Failure(what, answer, what) {}
  Failure(const std::string& what, int32_t answer, std::string whatFailed)
      : runtime_error(what), answer(answer), whatFailed(std::move(whatFailed)) {}

  int32_t answer;          // The module's result code, when it gave one.
  std::string whatFailed;  // The text without that code.
};

// Throws a Failure unless the module's answer is 0. Its text ends with the answer.
void Require(int32_t answer, const std::string& whatFailed);

struct Registration {
  std::string name, matchName, category, entryName;
  uint32_t kind = 0;
  int32_t interfaceMajor = 0, interfaceMinor = 0, reserved = 0;
};

using Parameters = std::array<ParameterDefinition, kParameterCount>;

// The "VyrVRPlugin.prm" of a folder, started as an editor starts it: registration, the effect's
// global and parameter set-up, the importer's initialisation. Shut down at the end.
class Plugin {
 public:
  explicit Plugin(std::u16string_view folder);
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  ~Plugin();

  // The two entry points, for any call.
  int32_t Import(ImporterSelector selector, void* parameter1, void* parameter2) const;
  EffectEntryFunction EffectEntry() const { return m_effectEntry; }

  // What the module said while it started.
  const Registration& GetRegistration() const { return m_registration; }
  const EffectOutput& GlobalOutput() const { return m_globalOutput; }
  const Parameters& DefaultParameters() const { return m_parameters; }
  const ImporterInformation& Information() const { return m_information; }

 private:
  void SetUpEffect();
  void SetDownEffect();

  platform::MediaServices m_mediaServices;
  ImporterEntryFunction m_importerEntry = nullptr;
  EffectEntryFunction m_effectEntry = nullptr;
  Registration m_registration;
  EffectOutput m_globalOutput = {};
  Parameters m_parameters = {};
  ImporterInformation m_information = {};
};

// An index as a selector's parameter.
inline void* AsParameter(intptr_t index) { return reinterpret_cast<void*>(index); }

}  // namespace vyr::editor
