/*
 * Answers the host's questions from small tables and from the clip description in the private
 * data. That description outlives the closing of the file, so only a still's ICC profile needs the
 * clip to be open. Where a question does not suit the clip, such as a size index past the last
 * one, the answer is a status of its own and not the general failure. The pixel format chosen here
 * is also the one that ImporterGetSourceVideo insists on.
 */
#include "host/importer/importer_queries.h"

#include <cstring>
#include <string_view>

namespace vyr {
namespace {

using namespace std::string_view_literals;

struct FileFormat {
  HostFileType type;
  std::string_view extensions;
};

// Each list is a run of zero-terminated extensions. The sv suffix keeps the zeros inside the
// literal, where a conversion from a plain C string would stop at the first. CopyTerminated adds
// one more zero, so the still list ends up as jpg, jpeg and an empty entry.
constexpr FileFormat kFileFormats[] = {
    {HostFileType::kMovie, "mp4\0"sv},
    {HostFileType::kStill, "jpg\0jpeg\0"sv},
};

struct PixelFormatName {
  FourCC fourCC;
  HostPixelFormat host;
};

constexpr PixelFormatName kPixelFormatNames[] = {
    {kV210Pixels, HostPixelFormat::kV210},
    {kV216Pixels, HostPixelFormat::kV210},
    {kYuy2Pixels, HostPixelFormat::kYuy2},
    {kXrgbPixels, HostPixelFormat::kXrgb8},
    {PixelCode("XRgb"), HostPixelFormat::kXrgb16},
    {PixelCode("BGRA"), HostPixelFormat::kBgra8},
    {PixelCode("B32F"), HostPixelFormat::kBgraFloat},
    {PixelCode("Y32F"), HostPixelFormat::kYCbCrFloat},
};

// The field must have room for the text and one more character. copy answers how many characters
// it wrote, which is the place of the closing zero.
void CopyTerminated(std::string_view text, char* field) {
  field[text.copy(field, text.size())] = 0;
}

void DescribeMovieColour(const ClipDescription& clip, ColorProfileRecord& record) {
  constexpr int32_t kBt709 = 1;
  // An unspecified code becomes 1, the standard number for BT.709; a code that the clip does state
  // passes unchanged.
  const auto orBt709 = [](uint16_t code) {
    return code == ClipColour::kUnspecified ? kBt709 : code;
  };
  record.kind = HostColorKind::kDescription;
  record.primaries = orBt709(clip.colour.primaries);
  record.transfer = orBt709(clip.colour.transfer);
  record.matrix = clip.colour.matrix;
  record.bitDepth = clip.bitDepth;
  record.fullRange = clip.colour.fullRange;
  record.fixed68 = 0;
}

}  // namespace

ImporterResult ImporterGetFormat(intptr_t index, FormatDescription& format) {
  if (index < 0 || index >= std::ssize(kFileFormats)) return kImporterIndexOutOfRange;
  format.fileType = kFileFormats[index].type;
  format.fixed8 = 0;
  CopyTerminated("Vyr VR Format", format.name);
  CopyTerminated("Vyr VR", format.shortName);
  CopyTerminated(kFileFormats[index].extensions, format.extensions);
  return kImporterSuccess;
}

ImporterResult ImporterGetFrameSize(const ImporterPrivateData& data, FrameSizeRecord& record) {
  const auto index = static_cast<size_t>(record.index);
  const auto size = data.description.GetOutputSize(index);
  if (!size) return kImporterNotApplicable;
  record.width = size->width;
  record.height = size->height;
  // Looks one index ahead to tell the host whether to go on: with three sizes, indices 0 and 1
  // answer kImporterMoreSizes and index 2 answers kImporterSuccess.
  return data.description.GetOutputSize(index + 1) ? kImporterMoreSizes : kImporterSuccess;
}

HostPixelFormat GetHostPixelFormat(const ClipDescription& clip) {
  for (const PixelFormatName& name : kPixelFormatNames) {
    if (name.fourCC == clip.GetOutputFourCC()) return name.host;
  }
  return HostPixelFormat::kInvalid;
}

ImporterResult ImporterGetPixelFormat(const ImporterPrivateData& data, PixelFormatRecord& record) {
  record.pixelFormat = GetHostPixelFormat(data.description);
  return kImporterSuccess;
}

ImporterResult ImporterGetColorProfile(const ImporterPrivateData& data,
                                       ColorProfileRecord& record) {
  if (data.description.kind == ClipKind::kMovie) {
    DescribeMovieColour(data.description, record);
    return kImporterSuccess;
  }
  const IccProfile* profile = data.OpenClip() ? data.OpenClip()->ColorProfile() : nullptr;
  if (!profile) return kImporterNotApplicable;

  record.kind = HostColorKind::kIccProfile;
  // The profile takes two calls: without a buffer only the size is answered, and with one the
  // bytes are copied. The buffer must hold at least the size answered before.
  if (!record.profile) {
    record.profileSize = static_cast<int32_t>(profile->bytes.size());
    return kImporterSuccess;
  }
  std::memcpy(record.profile, profile->bytes.data(), profile->bytes.size());
  // The name is an extra. The call succeeds without the string suite, and also when the conversion
  // fails.
  if (data.suites && data.suites->string) {
    data.suites->string->makeFromUtf8(profile->name, &record.profileName);
  }
  return kImporterSuccess;
}

ImporterResult ImporterGetSourceSettings(const ImporterPrivateData& data,
                                         const SourceSettingsRequest& request) {
  // The reply is reached through two pointers, either of which may be null. Its size has to match
  // exactly, because the whole structure is copied; a mismatch still answers success.
  void* const destination = request.reply ? *request.reply : nullptr;
  const bool fits = destination && request.replySize == sizeof(SourceSettingsReply);
  if (!fits || !data.description.HasPicture()) return kImporterSuccess;

  const ClipLens& lens = data.description.lens;
  // Size and version are those of the record that ImporterGetInfo accepted, and 0 before that.
  const SourceSettingsReply reply = {.recordSize = static_cast<int32_t>(data.settingsSize),
                                     .recordVersion = data.settingsVersion,
                                     .hasLensCalibration = lens.hasCalibration,
                                     .isLensType3 = lens.isType3,
                                     .isSingleLens = lens.isSingle};
  std::memcpy(destination, &reply, sizeof reply);
  return kImporterSuccess;
}

}  // namespace vyr
