#pragma once

// The records in which an information manager hands out what it read. They own everything they
// hold, so a copy outlives its manager. Fields called mnTTTT_N hold element N of maker-note tag
// 0xTTTT; a has-flag says whether the values after it were found in the file.

#include <array>
#include <cstdint>
#include <string>

#include "clipinfo/clip_kinds.h"
#include "clipinfo/heap_buffer.h"

namespace vyr {

// The file, the camera and the lens. Narrow texts are in the system code page.
struct BasicFileInfo {
  bool opened = false;      // the file exists and is not empty
  std::u16string fileName;  // without folders, at most 259 characters
  MediaFileKind fileKind = MediaFileKind::kNone;
  BrandKind brandKind = BrandKind::kOther;
  uint64_t fileSize = 0;
  std::string make;   // at most 31 characters
  std::string model;  // at most 63 characters
  CameraModelId cameraModelId = 0;
  bool modelIdFromMakerNote = false;  // otherwise it was looked up by the model text
  std::string bodySerial;             // at most 31 characters
  bool mn0002_0Is3 = false;
  int16_t mn0002_0 = 0;
  std::string lensName;
  LensType lensType = LensType::kUnknown;
  std::string lensSerial;           // at most 31 characters
  bool hasLensCalibration = false;  // the maker note carries a valid calibration
  std::string software;             // at most 127 characters
  bool isMakerFile = false;         // the make is the maker's and there is a maker note
  bool hasQxfbTexts = false;
  std::array<std::array<char, 16>, 3> qxfbTexts{};  // as stored, not terminated
};

// What every track has.
struct BasicMediaInfo {
  BasicMediaInfo() = default;
  BasicMediaInfo(const BasicMediaInfo&) = default;
  BasicMediaInfo& operator=(const BasicMediaInfo&) = default;
  virtual ~BasicMediaInfo() = default;

  // False for a track that the file does not have; the other fields then hold their defaults.
  bool Exists() const { return trackIndex != -1; }

  HeapBuffer entryBytes;  // the sample entry as stored
  int32_t trackIndex = -1;
  FourCC formatCode = 0;  // of the sample entry
  uint32_t timeScale = 0;
  uint32_t sampleDelta = 0;  // duration of the first sample
  uint32_t sampleCount = 0;
};

enum class ColorPrimariesClass : int32_t { kNone = 0, kBt709 = 1, kBt2020 = 2, kWideGamut = 3 };

enum class TransferClass : int32_t {
  kNone = 0,
  kBt709 = 1,
  kPq = 2,
  kQlog1 = 3,
  kQlog2 = 4,
  kQlog3 = 5,
  kHlg = 6,
};

// Style codes: the camera's own styles, one of which is monochrome, and the user's.
inline constexpr int kMonochromeStyle = 134;
constexpr bool IsPresetStyle(int code) { return code >= 129 && code <= 136; }
constexpr bool IsUserStyle(int code) { return code >= 65 && code <= 67; }

struct BasicVideoInfo : BasicMediaInfo {
  // The colour classes. The maker's own codes win over the codec's colour description.
  ColorPrimariesClass GetColorPrimariesClass() const;
  TransferClass GetTransferClass() const;
  bool UsesLogCurve() const { return hasLogGamma && logGammaOn == 1; }

  // Bit n of a recording word; false when the word is absent or has every bit set.
  bool RecordingWord09Bit(int n) const;
  bool RecordingWord0ABit(int n) const;

  uint32_t width = 0;
  uint32_t height = 0;

  // From the sample entry's colour box, as coded there.
  bool hasColorDescription = false;
  uint16_t colorPrimaries = 0xFFFF;
  uint16_t transferCharacteristics = 0xFFFF;
  uint16_t matrixCoefficients = 0xFFFF;
  bool fullRange = false;

  // The QXLG record.
  bool hasLogGamma = false;
  uint32_t logGammaOn = 0;
  int32_t logGammaType = -1;  // 0 and 1 QLOG1, 2 QLOG2, 3 QLOG3, 4 a fourth curve

  // The QXLC record.
  bool hasLogColor = false;
  uint32_t logColorOn = 0;
  uint32_t logColorSpace = 0xFFFFFFFF;

  // Tag 0x4032, elements 1 and 7.
  bool hasGammaCode = false;
  int32_t gammaCode = 0;
  uint32_t gammaSubCode = 0;

  // Tag 0x4041, element 0.
  bool hasColorSpaceCode = false;
  uint16_t colorSpaceCode = 0xFFFF;

  // Tag 0x4026, elements 9 to 11.
  bool hasColorInfo = false;
  uint32_t colorInfoGamut = 0x7FFFFFFF;
  uint32_t colorInfo10 = 0x7FFFFFFF;
  int32_t colorInfoGamma = 0x7FFFFFFF;

  // From the first timed-metadata sample of a RAW movie.
  bool hasTimedRecordBytes = false;
  std::array<uint8_t, 3> timedRecordBytes{0xFF, 0xFF, 0xFF};

  bool hasMn404B = false;
  uint16_t mn404B = 0xFFFF;

  // The codec configuration; 255 is "absent".
  uint8_t chromaFormat = 255;  // 1 is 4:2:0, 2 is 4:2:2
  uint8_t lumaBitDepthMinus8 = 255;
  HeapBuffer vpsBytes;  // the first parameter set of each kind
  HeapBuffer spsBytes;
  HeapBuffer ppsBytes;
  uint16_t rawCodecParameter = 0;  // from the CMP1 box of a RAW entry

  bool hasMn4026_4 = false;
  uint32_t mn4026_4 = 0xFFFFFFFF;  // the compression: 0 All-I, 2 IPB
  bool hasMn0001_3 = false;
  uint16_t mn0001_3 = 0xFFFF;
  bool hasMn0001_53 = false;
  uint16_t mn0001_53 = 0xFFFF;  // 1 selects CaptureFormatClass::kSpecialMovie
  bool hasMn0001_66 = false;
  uint16_t mn0001_66 = 0xFFFF;
  bool hasMn4018_3 = false;
  uint32_t mn4018_3 = 0;
  bool hasMn0001_11 = false;
  uint16_t mn0001_11 = 0xFFFF;
  uint64_t mn0034_25 = UINT64_MAX;
  std::string timeOffsetText;  // "+09:00", or empty

  // The words of tag 0x0034 whose top bytes are 0x09 and 0x0A.
  bool hasRecordingWord09 = false;
  uint32_t recordingWord09 = 0;  // bit 6 marks a time-lapse movie
  bool hasRecordingWord0A = false;
  uint32_t recordingWord0A = 0;

  CameraModelId cameraModelId = 0;          // as in the file record
  BrandKind brandKind = BrandKind::kOther;  // as in the file record

  // The sensor ran at captureRate / captureScale; without them, at timeScale / sampleDelta.
  bool hasCaptureRate = false;
  uint32_t captureRate = 0;
  uint32_t captureScale = 0;

  // The picture style.
  int16_t styleCode = -1;
  std::string styleName;  // of a user-defined style, at most 31 characters
  std::array<int16_t, 6> styleValues{-1, 0x7FFF, 0x7FFF, 0x7FFF, -1, -1};

  bool hasMn4025_1 = false;
  uint32_t mn4025_1 = 0;
  bool hasMn0034_38 = false;
  uint32_t mn0034_38 = 0;
  LensType lensType = LensType::kUnknown;  // as in the file record
  uint16_t vrClearSetting = 0xFFFF;
  bool hasVrClearSetting = false;
};

// The only rate at which the cameras record sound.
inline constexpr uint32_t kCameraSampleRate = 48000;

struct BasicAudioInfo : BasicMediaInfo {
  uint32_t sampleRate = 0;
  uint16_t channelCount = 0;
  uint16_t bitsPerSample = 0;

  // The sample entry's pcmC box.
  bool hasPcmConfig = false;
  uint8_t pcmFormatFlags = 0;
  uint8_t pcmSampleSize = 0;
};

struct BasicTimecodeInfo : BasicMediaInfo {
  uint32_t timecodeFlags = 0;  // bit 0 drop frame, bit 1 wrap at 24 hours
  uint32_t timecodeTimeScale = 0;
  uint32_t frameDuration = 0;
  uint8_t framesPerSecond = 0;

  // The first and the last sample as stored: big-endian frame numbers.
  std::array<uint8_t, 4> firstTimecode{};
  std::array<uint8_t, 4> lastTimecode{};
};

struct BasicTimedMetadataInfo : BasicMediaInfo {};

// Colour-space codes of a still.
inline constexpr uint32_t kStillColorSpaceSrgb = 1;
inline constexpr uint32_t kStillColorSpaceAdobeRgb = 2;

// The picture of a JPEG still.
struct BasicStillInfo {
  bool present = false;
  FourCC formatCode = 0;  // 'jpeg'
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t colorSpace = 0;      // one of the codes above, or any other value as read
  bool makerStillFlag = false;  // tag 0x4060 element 1 is 1
  uint16_t vrClearSetting = 0xFFFF;
  bool hasVrClearSetting = false;
};

}  // namespace vyr
