/*
 * Keeps the contents of one file in m_clip and serves them as copies through the
 * InformationManager interface. The public methods are final, so a file kind varies the work
 * through the protected hooks, which Open and CheckSupported call. Open has to come first, as the
 * getters answer from what it read, and CheckSupported has to run before the reason list is made.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clipinfo/clip_contents.h"
#include "clipinfo/information_manager.h"
#include "clipinfo/jqv_parser.h"

namespace vyr {

// What the managers of all file kinds share.
class BaseInformationManager : public InformationManager {
 public:
  bool Open() final;
  bool IsKnownLens() const final;
  bool CheckSupported() final;

  BasicFileInfo GetFileInfo() const final { return m_clip.file; }
  BasicVideoInfo GetVideoInfo() const final { return m_clip.video; }
  BasicAudioInfo GetAudioInfo() const final;
  BasicTimecodeInfo GetTimecodeInfo() const final { return m_clip.timecode; }
  BasicTimedMetadataInfo GetTimedMetadataInfo() const final { return m_clip.timedMetadata; }
  BasicStillInfo GetStillInfo() const final { return m_clip.still; }

  // Valid indices run from 0 to the count less one; beyond them GetDisplayItem answers nullopt.
  size_t GetDisplayItemCount() const final { return m_displayItems.size(); }
  std::optional<DisplayInformationItem> GetDisplayItem(size_t index) const final;
  size_t GetPropertyCount() const final { return m_properties.size(); }
  std::optional<InformationProperty> GetProperty(size_t index) const final;
  size_t GetAudioTrackCount() const final { return m_clip.audioTracks.size(); }
  std::optional<BasicAudioInfo> GetAudioTrackInfo(size_t index) const final;

  std::unique_ptr<KroUnsupportReasonList> CreateUnsupportReasonList() const final;
  bool GetCalibrationIndexPair(int16_t& first, uint16_t& second) const final;

 protected:
  BaseInformationManager(std::u16string path, MediaFileKind kind);

  // The steps of Open after the common metadata, in this order.
  virtual bool ReadContents(const HulJQVParser& parser) = 0;
  // An override replaces the file size entry unless it calls this one too.
  virtual void BuildPropertyList();
  virtual void BuildDisplayItems(const HulJQVParser& parser);

  // Adds the reasons against a file that could be sized.
  virtual void CollectUnsupportReasons() = 0;

  const std::u16string m_path;
  ClipContents m_clip;
  // Filled during CheckSupported, so a list made earlier says nothing about support.
  UnsupportReasonSet m_reasons;
  DisplayItemList m_displayItems;
  PropertyList m_properties;

 private:
  bool ReadFileNameAndSize();

  const MediaFileKind m_kind;
};

}  // namespace vyr
