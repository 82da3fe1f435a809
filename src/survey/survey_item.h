// The items that a survey message can hold.
#pragma once

#include <cstdint>
#include <string_view>

namespace vyr {

// The number fixes an item's place in the message.
enum class SurveyItemId : int32_t {
  kPluginType = 0,

  // The computer.
  kProductName = 1,
  kProductVendor,
  kBoardManufacturer,
  kBoardProduct,
  kCpu,
  kCpuCount,
  kRam,
  kGpu1,
  kGpu1Memory,
  kGpu2,
  kGpu2Memory,
  kGpuCount,

  // The same facts as another operating system reports them; the format has both sets.
  kOtherModelId = 13,
  kOtherCpu,
  kOtherCpuCount,
  kOtherRam,
  kOtherGpu1,
  kOtherGpu1Memory,
  kOtherGpu2,
  kOtherGpu2Memory,
  kOtherGpuCount,

  kParentAppName = 22,
  kParentAppVersion,

  // The clip.
  kCameraName = 25,
  kLensName,
  kCameraSerialNumber,
  kLensSerialNumber,
  kHasLensMeta,
  kVideoSize,
  kVideoTime,
  kVideoFps,
  kVideoCodec,
  kVideoColorSampling,
  kVideoBitDepth,
  kVideoRange,
  kQlogType,
  kHdrType,
  kAudioType,
  kAudioHz,
  kAudioBits,
  kAudioChannels,

  // Frame requests of a clip, by setting.
  kParallaxOn = 43,
  kParallaxOff,
  kHorizontalOn,
  kHorizontalOff,
  kPanZero,
  kPanNonZero,
  kTiltZero,
  kTiltNonZero,
  kRollZero,
  kRollNonZero,
  kFisheyeModeOn,
  kFisheyeModeOff,
  kLensMaskOn,
  kLensMaskOff,

  kErrorClipRead = 58,
  kErrorDisplayProcess,
  kErrorAudioProcess,
  kErrorLensProcess,

  // Changes and presses in the effect's panel.
  kParallaxChanges = 62,
  kHorizontalChanges,
  kPanChanges,
  kTiltChanges,
  kRollChanges,
  kFisheyeModeChanges,
  kLensMaskChanges,
  kCheckForUpdatesPresses,
  kWebPagePresses,

  kOtherConvertedJpeg = 71,
  kExifSoftware,
  kShootingType,

  kHorizontalTiltOn = 75,
  kHorizontalTiltOff,
  kHorizontalRollOn,
  kHorizontalRollOff,
  kHorizontalTiltChanges,
  kHorizontalRollChanges,
  kVrClearMode,
};

// The value of a numeric item that does not apply to a message.
inline constexpr int64_t kNotApplicable = -1;

// The item's XML element name; empty for a number that names no item.
std::string_view GetSurveyItemName(SurveyItemId id);

}  // namespace vyr
