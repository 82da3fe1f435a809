/*
 * Defines two flat lists of id and value pairs, one of texts and one of unsigned numbers. Both are
 * vectors, so they keep the order in which entries were appended and do not stop an id from
 * occurring twice.
 */
#pragma once

// The two lists that an information manager builds for presentation: texts and numeric codes.

#include <cstdint>
#include <string>
#include <vector>

namespace vyr {

// The values are explicit and have gaps, so a new id can be added without shifting the others.
enum class eDisplayInformationID : uint32_t {
  kFileName = 1,
  kMake = 3,
  kModel = 4,
  kFirmware = 5,
  kCaptureTime = 6,
  kMarkedLensName = 7,  // followed by " *" when the clip carries no lens calibration
  kPictureSize = 8,
  kBodySerial = 10,
  // The same name without the mark, appended directly after the marked one.
  kLensName = 11,
  kIdText = 12,
  kCodeText = 13,
  kFirstText = 15,
  kSecondText = 16,
  kSubCodeText = 17,
  kLensSerial = 20,
  kDuration = 0x1000003,
  kFrameRate = 0x1000004,
  kCaptureRate = 0x1000007,
  kStyleName = 0x1000009,
  kFirstTimecode = 0x2000001,
  kLastTimecode = 0x2000002,
  kDropFrame = 0x2000003,
  kAudioFormat = 0x3000001,
};

// A default item has id 0, which is none of the enumerators.
struct DisplayInformationItem {
  eDisplayInformationID id{};
  std::u16string text;  // at most 259 characters
};
using DisplayItemList = std::vector<DisplayInformationItem>;

// Every value has the top bit set, so none equals a display id, and the unsigned underlying type
// is needed to hold them.
enum class eInformationPropertyID : uint32_t {
  kFileSize = 0x80000002,
  kColorGamut = 0x80000009,
  kValue16 = 0x8000000E,
  kQxfbMode = 0x80000012,
  kValue8 = 0x80000013,
  kCodec = 0x81000001,
  kCompression = 0x81000002,
  kTransfer = 0x81000005,
  kChromaAndDepth = 0x81000006,
  kStyleCode = 0x81000008,
  kStyleValue0 = 0x8100000A,
  kStyleValue1 = 0x8100000B,
  kStyleValue2 = 0x8100000C,
  kStyleValue3 = 0x8100000D,
  kStyleValue4 = 0x8100000E,
  kStyleValue5 = 0x8100000F,
  kMn4025_1 = 0x81000010,
  kMn0034_38 = 0x81000011,
  kMn0093_38 = 0x81000012,
  kMn0004_7 = 0x81000013,
  kMn4018_1Flag = 0x81000014,
  kMn4018_6 = 0x81000015,
  kMn4018_15 = 0x81000016,
  kMn4018_7 = 0x81000017,
  kRecordingWord09Bit6 = 0x81000018,
  kRecordingWord09Bit7 = 0x81000019,
  kRecordingWord0ABit6 = 0x8100001A,
  kRecordingWord0ABit7 = 0x8100001B,
  kMn00A0_18 = 0x8100001C,
  kMn0001_57 = 0x8100001D,
  kMn00A0_19 = 0x8100001E,
  kAudioChannels = 0x83000002,
  kAudioSampleRate = 0x83000003,
  kAudioBitsPerSample = 0x83000004,
};

struct InformationProperty {
  eInformationPropertyID id{};
  // Wide enough for a file size. A negative number converted to it wraps, so -1 becomes the
  // largest value.
  uint64_t value = 0;
};
using PropertyList = std::vector<InformationProperty>;

}  // namespace vyr
