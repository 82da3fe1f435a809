/*
 * Takes one file through the importer's selectors, where Ask turns a refusal into a Failure that
 * starts with the path. Open stores the private data that later requests carry, FetchSettings
 * makes the settings bytes, and FetchInformation sends both and brings the timing and the channel
 * count that FrameCount, Render and ReadAudio work from. The order matters, because a step taken
 * too early sends null or empty values. Dispose ends the path.
 */
#include "tools/vyr_host/editor/clip.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/file.h"
#include "platform/text.h"
#include "tools/vyr_host/editor/services.h"

namespace vyr::editor {
namespace {

using enum ImporterSelector;

// Ids start at 1, and the atomic counter keeps them distinct across threads. Two clips must not
// share one, since the frame cache finds its entry by this id.
int32_t NextImporterId() {
  static std::atomic<int32_t> last = 0;
  return ++last;
}

// The importer has one answer for every file that it does not open.
std::string WhyNotOpened(const std::u16string& path) {
  if (!platform::PathExists(path)) return "there is no such file";
  const auto file = platform::File::Open(path);
  if (!file) return "it is not a readable file";
  return file->Size() == 0 ? "the file is empty" : "it is damaged or not a supported clip";
}

}  // namespace

Clip::Clip(const Plugin& plugin, std::u16string path, Unopened)
    : m_plugin(plugin), m_path(std::move(path)), m_importerId(NextImporterId()) {}

// The delegated constructor has finished before Open runs, so a throw from one of these steps
// still runs the destructor, and Dispose releases what Open had stored.
Clip::Clip(const Plugin& plugin, std::u16string path) : Clip(plugin, std::move(path), Unopened()) {
  Open();
  FetchSettings();
  FetchInformation();
}

void Clip::Dispose() {
  CacheFramesOf(m_importerId, false);
  // The exchange clears the member, so the destructor sends no second kDispose after an explicit
  // Dispose.
  if (m_privateData) m_plugin.Import(kDispose, &m_file, std::exchange(m_privateData, nullptr));
}

void Clip::Ask(ImporterSelector selector, void* parameter1, void* parameter2,
               const std::string& whatFailed) const {
  Require(m_plugin.Import(selector, parameter1, parameter2),
          platform::ToUtf8(m_path) + ": " + whatFailed);
}

void Clip::Open(HostFileAccess access) {
  FileOpenRecord record = {};
  record.path = m_path.c_str();
  // Null on the first open; after Close it is the private data of the earlier open, which Close
  // leaves in place.
  record.privateData = m_privateData;
  record.access = access;
  const int32_t answer = m_plugin.Import(kOpenFile, &record, &m_file);
  // Stored before the answer is checked, so that Dispose can release private data even when the
  // open was refused.
  m_privateData = record.privateData;
  m_fileType = record.fileType;
  if (answer != kImporterSuccess) {
    throw Failure("cannot open " + platform::ToUtf8(m_path) + ": " + WhyNotOpened(m_path), answer);
  }
}

void Clip::FetchSettings() {
  FileAccessRecord file = {.key = uint64_t(m_importerId), .unused8 = {}, .path = m_path.c_str()};
  SettingsRequest request = {};
  // The first request carries no buffer and brings back the length; the second, with the same
  // request, has the bytes filled in.
  Ask(kSettingsRecord, &file, &request, "cannot size the settings record");
  m_settings.assign(request.length, 0);
  request.record = m_settings.data();
  Ask(kSettingsRecord, &file, &request, "cannot make the settings record");
}

void Clip::FetchInformation() {
  m_information = {};
  m_information.importerId = m_importerId;
  m_information.privateData = m_privateData;
  m_information.settings = SettingsOrNull();
  Ask(kFileInformation, nullptr, &m_information, "cannot describe the clip");
}

void Clip::Close() { Ask(kCloseFile, &m_file, m_privateData, "cannot close the clip"); }

int32_t Clip::FrameCount() const {
  if (m_information.isStill) return 1;
  // Whole frames only: a duration of 30030 with a sampleDelta of 1001 gives 30. A sampleDelta of
  // 0, as before FetchInformation, gives 0 instead of a division by zero.
  return m_information.sampleDelta > 0 ? m_information.duration / m_information.sampleDelta : 0;
}

std::vector<Size> Clip::Sizes() const {
  std::vector<Size> sizes;
  FrameSizeRecord record = {};
  record.privateData = m_privateData;
  // kImporterMoreSizes means that this size counts and another follows, kImporterSuccess that it
  // is the last. Two sizes thus take the answers "more" and "success"; another answer ends the
  // list without adding to it.
  for (int32_t answer = kImporterMoreSizes; answer == kImporterMoreSizes; ++record.index) {
    answer = m_plugin.Import(kFrameSize, &record, nullptr);
    if (answer == kImporterSuccess || answer == kImporterMoreSizes) {
      sizes.push_back({record.width, record.height});
    }
  }
  return sizes;
}

HostPixelFormat Clip::PixelFormat() const {
  PixelFormatRecord record = {.privateData = m_privateData, .pixelFormat = {}};
  Ask(kPixelFormat, AsParameter(0), &record, "cannot tell the pixel format");
  return record.pixelFormat;
}

ColourProfile Clip::Colour() const {
  ColourProfile colour;
  colour.record.privateData = m_privateData;
  Ask(kColorProfile, AsParameter(0), &colour.record, "cannot describe the colours");
  // An ICC profile takes two calls, as its size must be known before there is a buffer for it. For
  // other kinds, icc and name stay empty.
  if (colour.record.kind == HostColorKind::kIccProfile) {
    colour.icc.resize(colour.record.profileSize);
    colour.record.profile = colour.icc.data();
    Ask(kColorProfile, AsParameter(0), &colour.record, "cannot hand over the colour profile");
    colour.name = TextOf(colour.record.profileName);
  }
  return colour;
}

Frame Clip::Render(const FrameOrder& order) {
  FrameFormat format = {order.size.width, order.size.height,
                        order.pixelFormat ? *order.pixelFormat : PixelFormat()};
  HostFrame frame = nullptr;
  SourceVideoRecord record = {};
  record.privateData = m_privateData;
  if (m_information.timeScale > 0) {
    // The ticks of one frame are worked out before the index multiplies them: at 25 frames per
    // second, frame 3 starts at 3 * (kTicksPerSecond * 1 / 25). Without a time scale, the time is
    // just ticksLate.
    record.time =
        kTicksPerSecond * m_information.sampleDelta / m_information.timeScale * order.index;
  }
  record.time += order.ticksLate;
  record.format = &format;
  record.frame = &frame;
  record.settings = SettingsOrNull();
  record.settingsLength = m_settings.size();
  record.requestKindA = order.kindA;
  record.requestKindB = order.kindB;

  std::string whatFailed = "cannot render frame " + std::to_string(order.index);
  if (order.size != Size()) whatFailed += " at " + order.size.Text();
  Ask(kSourceVideo, nullptr, &record, whatFailed);
  // The returned Frame takes over the reference that the importer put into the slot and gives it
  // up through DisposeFrame.
  return Frame(frame);
}

AudioChannels Clip::ReadAudio(int64_t start, uint32_t count) {
  AudioChannels channels(m_information.audioChannels,
                         std::vector(count, std::numeric_limits<float>::quiet_NaN()));
  std::vector<float*> buffers;
  for (auto& channel : channels) buffers.push_back(channel.data());
  AudioRecord record = {
      .start = start, .count = count, .buffers = buffers.data(), .privateData = m_privateData};
  Ask(kAudio, nullptr, &record, "cannot read the audio at sample " + std::to_string(start));
  return channels;
}

VRSettingsRecord Clip::Settings() const {
  VRSettingsRecord record;
  // A shorter settings vector leaves the rest of the record as constructed, and bytes beyond the
  // record are left out.
  std::copy_n(m_settings.begin(), std::min(m_settings.size(), sizeof record),
              reinterpret_cast<uint8_t*>(&record));
  return record;
}

void Clip::SetSettings(const VRSettingsRecord& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  // The limit keeps a size field larger than the record from reading past its end. A size of 0
  // empties the vector, and requests then carry null.
  m_settings = std::vector(bytes, bytes + std::min<size_t>(record.size, sizeof record));
}

}  // namespace vyr::editor
