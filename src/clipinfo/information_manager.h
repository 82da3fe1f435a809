#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "clipinfo/clip_records.h"
#include "clipinfo/information_items.h"
#include "clipinfo/unsupport_reasons.h"

namespace vyr {

// Reads one clip file once and then answers everything there is to know about it. Managers share
// nothing; each is used by one thread at a time. The image library must be loaded first
// (LoadImageLibrary).
class HulInformationManager {
 public:
  virtual ~HulInformationManager() = default;

  // Call first, and once. After a failure the getters answer whatever was read before it.
  virtual bool Open() = 0;

  // Whether any camera takes the clip's lens.
  virtual bool IsKnownLens() const = 0;

  // Whether camera, lens and recording format are supported; CreateUnsupportReasonList says why
  // not.
  virtual bool CheckSupported() = 0;

  virtual BasicFileInfo GetFileInfo() const = 0;
  virtual BasicVideoInfo GetVideoInfo() const = 0;
  virtual BasicAudioInfo GetAudioInfo() const = 0;  // the first audio track
  virtual BasicTimecodeInfo GetTimecodeInfo() const = 0;
  virtual BasicTimedMetadataInfo GetTimedMetadataInfo() const = 0;
  virtual BasicStillInfo GetStillInfo() const = 0;

  // An index that is not below the count gives nothing.
  virtual size_t GetDisplayItemCount() const = 0;
  virtual std::optional<DisplayInformationItem> GetDisplayItem(size_t index) const = 0;
  virtual size_t GetPropertyCount() const = 0;
  virtual std::optional<InformationProperty> GetProperty(size_t index) const = 0;
};

class HulInformationManager2 : public HulInformationManager {
 public:
  virtual size_t GetAudioTrackCount() const = 0;
  virtual std::optional<BasicAudioInfo> GetAudioTrackInfo(size_t index) const = 0;
};

class KroInformationManager3 : public HulInformationManager2 {
 public:
  // The reasons that CheckSupported has found so far.
  virtual std::unique_ptr<KroUnsupportReasonList> CreateUnsupportReasonList() const = 0;
};

class KroInformationManager4 : public KroInformationManager3 {
 public:
  // The two calibration indexes of the maker note; the first selects the default calibration of a
  // single lens. Both are always written (all ones when absent); true when both were found.
  virtual bool GetCalibrationIndexPair(int16_t& first, uint16_t& second) const = 0;
};

// The whole interface.
using InformationManager = KroInformationManager4;

// ".mp4", ".jpg", ".jpeg" and ".pzm" in any case; kNone for everything else.
MediaFileKind GetFileKindFromExtension(std::u16string_view path);

// A manager, not yet opened, for the kind of file that the extension names; null for no kind.
std::unique_ptr<InformationManager> CreateInformationManager(const std::u16string& path);

}  // namespace vyr
