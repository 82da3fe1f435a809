#include "survey/survey_item.h"

namespace vyr {
namespace {

using enum SurveyItemId;

struct ItemName {
  SurveyItemId id;
  std::string_view name;
};

// The survey program knows the items by these spellings.
constexpr ItemName kItemNames[] = {
    {kPluginType, "PLUGIN_TYPE"},
    {kProductName, "SIW_csproductName"},
    {kProductVendor, "SIW_csproductVendor"},
    {kBoardManufacturer, "SIW_baseboardManufacturer"},
    {kBoardProduct, "SIW_baseboardProduct"},
    {kCpu, "SIW_CPU"},
    {kCpuCount, "SIW_CPU_NUM"},
    {kRam, "SIW_RAM"},
    {kGpu1, "SIW_GPU1"},
    {kGpu1Memory, "SIW_GPU1_VRAM"},
    {kGpu2, "SIW_GPU2"},
    {kGpu2Memory, "SIW_GPU2_VRAM"},
    {kGpuCount, "SIW_GPU_NUM"},
    {kOtherModelId, "SIM_ModelID"},
    {kOtherCpu, "SIM_CPU"},
    {kOtherCpuCount, "SIM_CPU_NUM"},
    {kOtherRam, "SIM_RAM"},
    {kOtherGpu1, "SIM_GPU1"},
    {kOtherGpu1Memory, "SIM_GPU1_VRAM"},
    {kOtherGpu2, "SIM_GPU2"},
    {kOtherGpu2Memory, "SIM_GPU2_VRAM"},
    {kOtherGpuCount, "SIM_GPU_NUM"},
    {kParentAppName, "ParentAppName"},
    {kParentAppVersion, "ParentAppVersion"},
    {kCameraName, "CameraName"},
    {kLensName, "LensName"},
    {kCameraSerialNumber, "CameraSerialNumber"},
    {kLensSerialNumber, "LensSerialNumber"},
    {kHasLensMeta, "HasLensMeta"},
    {kVideoSize, "VideoSize"},
    {kVideoTime, "VideoTime"},
    {kVideoFps, "VideoFps"},
    {kVideoCodec, "VideoCodec"},
    {kVideoColorSampling, "VideoColorSumpling"},
    {kVideoBitDepth, "VideoBitDepth"},
    {kVideoRange, "VideoRange"},
    {kQlogType, "QlogType"},
    {kHdrType, "HdrType"},
    {kAudioType, "AudioType"},
    {kAudioHz, "AudioHz"},
    {kAudioBits, "AudioBits"},
    {kAudioChannels, "AudioChannels"},
    {kParallaxOn, "UI_ParallaxOnNum"},
    {kParallaxOff, "UI_ParallaxOffNum"},
    {kHorizontalOn, "UI_HorizontalOnNum"},
    {kHorizontalOff, "UI_HorizontalOffNum"},
    {kPanZero, "UI_PanZeroNum"},
    {kPanNonZero, "UI_PanNonZeroNum"},
    {kTiltZero, "UI_TiltZeroNum"},
    {kTiltNonZero, "UI_TiltNonZeroNum"},
    {kRollZero, "UI_RollZeroNum"},
    {kRollNonZero, "UI_RollNonZeroNum"},
    {kFisheyeModeOn, "UI_FisheyeModeOnNum"},
    {kFisheyeModeOff, "UI_FisheyeModeOffNum"},
    {kLensMaskOn, "UI_LensMaskOnNum"},
    {kLensMaskOff, "UI_LensMaskOffNum"},
    {kErrorClipRead, "ERR_ClipRead"},
    {kErrorDisplayProcess, "ERR_DisplayProcess"},
    {kErrorAudioProcess, "ERR_AudioProcess"},
    {kErrorLensProcess, "ERR_LensProcess"},
    {kParallaxChanges, "UI_ParallaxNum"},
    {kHorizontalChanges, "UI_HorizontalNum"},
    {kPanChanges, "UI_PanNum"},
    {kTiltChanges, "UI_TiltNum"},
    {kRollChanges, "UI_RollNum"},
    {kFisheyeModeChanges, "UI_FisheyeModeNum"},
    {kLensMaskChanges, "UI_LensMask"},
    {kCheckForUpdatesPresses, "UI_CheckVerUp"},
    {kWebPagePresses, "UI_OpenHP"},
    {kOtherConvertedJpeg, "OthCnvJPG"},
    {kExifSoftware, "ExifSoftware"},
    {kShootingType, "ShootingType"},
    {kHorizontalTiltOn, "UI_HorizontalTiltOnNum"},
    {kHorizontalTiltOff, "UI_HorizontalTiltOffNum"},
    {kHorizontalRollOn, "UI_HorizontalRollOnNum"},
    {kHorizontalRollOff, "UI_HorizontalRollOffNum"},
    {kHorizontalTiltChanges, "UI_HorizontalTiltNum"},
    {kHorizontalRollChanges, "UI_HorizontalRollNum"},
    {kVrClearMode, "VRClearMode"},
};

}  // namespace

std::string_view GetSurveyItemName(SurveyItemId id) {
  for (const ItemName& item : kItemNames) {
    if (item.id == id) return item.name;
  }
  return {};
}

}  // namespace vyr
