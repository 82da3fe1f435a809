/*
 * Reads a clip file into m_clip and answers queries from there. Open sizes the file, creates a
 * parser and fills the common metadata before the derived class reads its own contents; properties
 * and display items come last because they are built from what was read. CheckSupported then turns
 * the contents into m_reasons, from which CreateUnsupportReasonList makes its list. Exceptions in
 * Open and CheckSupported become false.
 */
#include "clipinfo/base_information_manager.h"

#include <exception>
#include <utility>

#include "clipinfo/capabilities.h"
#include "clipinfo/common_metadata.h"
#include "clipinfo/display_items.h"
#include "platform/file.h"
#include "platform/path.h"

namespace vyr {
namespace {

constexpr size_t kMaxNamePartLength = 255;
constexpr size_t kMaxFileNameLength = 259;
constexpr uint16_t kAbsentIndex = 0xFFFF;

template <class Entry>
std::optional<Entry> EntryAt(const std::vector<Entry>& list, size_t index) {
  if (index >= list.size()) return std::nullopt;
  return list[index];
}

}  // namespace

BaseInformationManager::BaseInformationManager(std::u16string path, MediaFileKind kind)
    : m_path(std::move(path)), m_kind(kind) {}

// False can leave m_clip partly filled, and m_clip.file.opened may already be true, since it tells
// that the file could be sized and not that it was parsed.
bool BaseInformationManager::Open() try {
  if (!ReadFileNameAndSize()) return false;
  const auto parser = CreateJQVParser(m_path);
  if (!parser) return false;
  ReadCommonMetadata(*parser, m_clip);
  if (!ReadContents(*parser)) return false;
  BuildPropertyList();
  BuildDisplayItems(*parser);
  return true;
} catch (const std::exception&) {
  return false;
}

bool BaseInformationManager::ReadFileNameAndSize() {
  const std::u16string name = platform::FileName(m_path);
  const size_t extensionLength = platform::Extension(m_path).size();
  // The name without its extension and the extension are limited separately, so a name that passes
  // can still be longer than the 259 characters kept below.
  if (name.size() - extensionLength > kMaxNamePartLength || extensionLength > kMaxNamePartLength) {
    return false;
  }
  m_clip.file.fileName = name.substr(0, kMaxFileNameLength);
  m_clip.file.fileKind = m_kind;

  using platform::File;
  const auto file = File::Open(m_path, File::Access::kNone, File::Sharing::kRead);
  m_clip.file.fileSize = file ? file->Size().value_or(0) : 0;
  // An empty file counts as not opened, like one whose size cannot be read.
  m_clip.file.opened = m_clip.file.fileSize != 0;
  return m_clip.file.opened;
}

void BaseInformationManager::BuildPropertyList() {
  m_properties.push_back({eInformationPropertyID::kFileSize, m_clip.file.fileSize});
}

void BaseInformationManager::BuildDisplayItems(const HulJQVParser& parser) {
  AddCommonDisplayItems(m_clip.file, parser, m_displayItems);
}

bool BaseInformationManager::IsKnownLens() const {
  return AnyModelHasLensType(m_clip.file.lensType);
}

// After an exception, false can come with an empty m_reasons, so an empty list alone does not mean
// that the file is supported.
bool BaseInformationManager::CheckSupported() try {
  if (m_clip.file.opened) {
    CollectUnsupportReasons();
  } else {
    m_reasons.insert(UnsupportReasonCode::kNotSupported);
  }
  return m_reasons.empty();
} catch (const std::exception&) {
  return false;
}

BasicAudioInfo BaseInformationManager::GetAudioInfo() const {
  return GetAudioTrackInfo(0).value_or(BasicAudioInfo());
}

std::optional<BasicAudioInfo> BaseInformationManager::GetAudioTrackInfo(size_t index) const {
  return EntryAt(m_clip.audioTracks, index);
}

std::optional<DisplayInformationItem> BaseInformationManager::GetDisplayItem(size_t index) const {
  return EntryAt(m_displayItems, index);
}

std::optional<InformationProperty> BaseInformationManager::GetProperty(size_t index) const {
  return EntryAt(m_properties, index);
}

std::unique_ptr<KroUnsupportReasonList> BaseInformationManager::CreateUnsupportReasonList() const {
  return std::make_unique<KroUnsupportReasonListImpl>(m_reasons);
}

bool BaseInformationManager::GetCalibrationIndexPair(int16_t& first, uint16_t& second) const {
  const MakerNoteValues& values = m_clip.makerNote;
  // A missing value reads as 0xFFFF, which is -1 in first and 65535 in second; both are written
  // even when the answer is false.
  first = static_cast<int16_t>(values.mn0093_28.value_or(kAbsentIndex));
  second = values.mn0093_29.value_or(kAbsentIndex);
  return values.mn0093_28 && values.mn0093_29;
}

}  // namespace vyr
