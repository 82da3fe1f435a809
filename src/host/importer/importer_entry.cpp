/*
 * Routes each of the host's selectors to its importer function. What the two untyped parameters
 * hold depends on the selector, so Run casts them case by case; selectors about an open clip go
 * through ForClip, which locks the clip's private data around the handler. Exceptions end in
 * DispatchImporterSelector, which answers kImporterFailure.
 */
#include "host/importer/importer_entry.h"

#include "host/importer/importer_file.h"
#include "host/importer/importer_information.h"
#include "host/importer/importer_media.h"
#include "host/importer/importer_queries.h"
#include "host/importer/importer_settings.h"
#include "host/locked_handle.h"
#include "host/required_record.h"
#include "host/startup/importer_startup.h"
#include "host/startup/resource_library.h"

namespace vyr {
namespace {

// Hosts from this interface version on get two more fixed values.
constexpr int32_t kCurrentInterfaceVersion = 6;

// One call of the host.
class ImporterCall {
 public:
  // Stores the pointers unread; a selector that needs no host table, such as kFormatList, never
  // looks at `standard`.
  ImporterCall(const StandardParameters* standard, void* parameter1, void* parameter2)
      : m_standard(standard), m_first(parameter1), m_second(parameter2) {}

  ImporterResult Run(ImporterSelector selector) const;

 private:
  const StandardParameters& Standard() const { return Required(m_standard); }
  const HostSuiteTable& Table() const { return Required(Standard().suites); }
  const HostMemoryFunctions& Memory() const { return Required(Table().memory); }
  // Null when the host has no utilities table, which callers have to allow for.
  const SuiteAccess* Suites() const {
    return Table().utilities ? Table().utilities->getSuiteAccess() : nullptr;
  }
  bool HasCurrentInterface() const {
    return Standard().interfaceVersion >= kCurrentInterfaceVersion;
  }
  // Some selectors pass a plain number in the first pointer parameter; it is not an address and
  // must not be dereferenced.
  intptr_t Index() const { return reinterpret_cast<intptr_t>(m_first); }

  // Calls `handler` with the private data that the record names, and with the record.
  template <class Record>
  ImporterResult ForClip(void* parameter, auto handler) const {
    Record& record = RequiredAs<Record>(parameter);
    // Lives until the handler returns, so the reference passed to it stays good. A record without
    // usable private data gives kImporterFailure and the handler is not called.
    const LockedHandle<ImporterPrivateData> data(Memory(), record.privateData);
    return data ? handler(*data, record) : kImporterFailure;
  }

  ImporterResult Initialise() const;

  const StandardParameters* m_standard;
  void* m_first;
  void* m_second;
};

// Without suite access the host is taken for the editor. With access but no suite, `code` stays 0
// and is compared like any answer.
bool IsEditor(const SuiteAccess* access) {
  if (!access) return true;
  const AcquiredSuite<AppInfoSuite> suite(access);
  uint32_t code = 0;
  if (suite) suite->query(AppInfoSuite::kApplicationCodeQuery, &code);
  return code == AppInfoSuite::kEditorCode;
}

ImporterResult ImporterCall::Initialise() const {
  LoadResourceLibrary();

  auto& information = RequiredAs<ImporterInformation>(m_first);
  information.fixed8 = 0;
  information.fixed32 = 0;
  information.fixed36 = 0;
  information.fixed40 = 0;
  information.fixed48 = 0;
  information.fixed52 = 100;
  information.fixed64 = 0;
  // A host reporting version 5 or lower keeps what it had in this field.
  if (HasCurrentInterface()) information.fixed72 = 1;
  information.fixed145 = 1;
  information.fixed149 = 1;
  return InitImporter(IsEditor(Suites())) ? kImporterSuccess : kImporterUnhandled;
}

ImporterResult ImporterCall::Run(ImporterSelector selector) const {
  using enum ImporterSelector;
  switch (selector) {
    case kInitialise:
      return Initialise();
    case kShutDown:
      WaitForResourceUsers();
      return kImporterSuccess;
    case kCapabilityQuery:
      return kImporterCapabilityAnswer;
    case kFormatList:
      return ImporterGetFormat(Index(), RequiredAs<FormatDescription>(m_second));
    case kOpenFile:
      return ImporterOpenFile(Memory(), RequiredAs<FileOpenRecord>(m_first),
                              RequiredAs<HostFileHandle>(m_second));
    case kCloseFile:
      // Plain casts here and for kDispose: ImporterCloseFile and ImporterDisposeFile accept a null
      // slot or a null handle.
      return ImporterCloseFile(Memory(), static_cast<HostFileHandle*>(m_first),
                               static_cast<HostHandle>(m_second));
    case kDispose:
      return ImporterDisposeFile(Memory(), static_cast<HostFileHandle*>(m_first),
                                 static_cast<HostHandle>(m_second));
    case kSettingsRecord:
      return ImporterGetPrefs(RequiredAs<FileAccessRecord>(m_first),
                              RequiredAs<SettingsRequest>(m_second));
    case kFileInformation:
      return ForClip<FileInformation>(m_second, [this](auto& data, auto& information) {
        return ImporterGetInfo(data, information, Suites(), HasCurrentInterface());
      });
    case kFrameSize:
      // The frame size record comes in the first parameter, unlike those of the other clip
      // selectors.
      return ForClip<FrameSizeRecord>(m_first, ImporterGetFrameSize);
    case kPixelFormat:
      // Only index 0 is answered, for the profile below too, but the two selectors refuse other
      // indices with different results.
      if (Index() != 0) return kImporterIndexOutOfRange;
      return ForClip<PixelFormatRecord>(m_second, ImporterGetPixelFormat);
    case kColorProfile:
      return ForClip<ColorProfileRecord>(m_second, [this](auto& data, auto& record) {
        return Index() == 0 ? ImporterGetColorProfile(data, record) : kImporterNotApplicable;
      });
    case kSourceSettings:
      return ForClip<SourceSettingsRequest>(m_second, ImporterGetSourceSettings);
    case kSourceVideo:
      return ForClip<SourceVideoRecord>(m_second, ImporterGetSourceVideo);
    case kAudio:
      return ForClip<AudioRecord>(m_second, ImporterGetAudio);
  }
  // Selectors without a case end up here, since the switch has no default.
  return kImporterUnhandled;
}

}  // namespace

ImporterResult DispatchImporterSelector(ImporterSelector selector,
                                        const StandardParameters* standard, void* parameter1,
                                        void* parameter2) noexcept {
  try {
    return ImporterCall(standard, parameter1, parameter2).Run(selector);
  } catch (...) {
    return kImporterFailure;
  }
}

}  // namespace vyr
