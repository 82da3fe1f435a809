#pragma once

#include <optional>
#include <string>
#include <vector>

#include "abi/importer.h"
#include "abi/settings_record.h"
#include "tools/vyr_host/editor/frame.h"
#include "tools/vyr_host/editor/plugin.h"

namespace vyr::editor {

struct Size {
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const Size&) const = default;
  // "1920x960"
  std::string Text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// Values of request kind B.
inline constexpr int32_t kThroughMaps = 0;
inline constexpr int32_t kDirect = 1;

// Opens a file in a way that does not keep others from writing to it.
inline constexpr HostFileAccess kNoFileAccess{2};

struct FrameOrder {
  int32_t index = 0;
  Size size = {};  // 0 x 0: the full size
  int32_t kindB = kThroughMaps;
  int32_t kindA = 0;
  int64_t ticksLate = 0;                            // after the frame's start
  std::optional<HostPixelFormat> pixelFormat = {};  // by default the clip's
};

// A movie's colour description, or a still's profile.
struct ColourProfile {
  ColorProfileRecord record = {};
  std::vector<uint8_t> icc;
  std::string name;
};

using AudioChannels = std::vector<std::vector<float>>;

// One imported file. What the importer refuses throws a Failure.
class Clip {
 public:
  // Only names the file, for whoever wants to take the steps below one by one.
  struct Unopened {};
  Clip(const Plugin& plugin, std::u16string path, Unopened);

  // Imports the file as an editor does: Open, FetchSettings, FetchInformation.
  Clip(const Plugin& plugin, std::u16string path);

  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip() { Dispose(); }

  void Open(HostFileAccess access = HostFileAccess::kRead);  // Also opens it again after Close.
  void FetchSettings();
  void FetchInformation();
  void Close();
  void Dispose();

  const FileInformation& Information() const { return m_information; }
  int32_t FrameCount() const;
  std::vector<Size> Sizes() const;
  HostPixelFormat PixelFormat() const;
  ColourProfile Colour() const;

  Frame Render(const FrameOrder& order = {});

  // A negative start goes on where the last read ended. Samples that the importer does not write,
  // as beyond the clip's end, are NaN.
  AudioChannels ReadAudio(int64_t start, uint32_t count);

  // The settings record as the editor stores it; without bytes, requests carry none.
  std::vector<uint8_t>& SettingsBytes() { return m_settings; }
  VRSettingsRecord Settings() const;
  // Stores as many bytes as the record's size field says.
  void SetSettings(const VRSettingsRecord& record);

  const Plugin& GetPlugin() const { return m_plugin; }
  HostHandle PrivateData() const { return m_privateData; }
  HostFileHandle FileHandle() const { return m_file; }
  HostFileType FileType() const { return m_fileType; }
  int32_t ImporterId() const { return m_importerId; }

 private:
  void Ask(ImporterSelector selector, void* parameter1, void* parameter2,
           const std::string& whatFailed) const;
  const void* SettingsOrNull() const { return m_settings.empty() ? nullptr : m_settings.data(); }

  const Plugin& m_plugin;
  const std::u16string m_path;
  const int32_t m_importerId;
  HostHandle m_privateData = nullptr;
  HostFileHandle m_file = kInvalidFileHandle;
  HostFileType m_fileType = {};
  std::vector<uint8_t> m_settings;
  FileInformation m_information = {};
};

}  // namespace vyr::editor
