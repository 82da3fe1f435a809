/*
 * Holds the query strings with which single metadata values are fetched from an image. Each names
 * a directory (IFD, EXIF or the maker note) and a tag number in hexadecimal; a number in square
 * brackets picks one element of a tag that holds an array. The strings are UTF-16, and a parser
 * method such as GetUInt16 takes one to read its value.
 */
#pragma once

// The tags that are read through the image library.

namespace vyr::query {

inline constexpr char16_t kMake[] = u"$(IFD)/{ushort=0x010F}";
inline constexpr char16_t kModel[] = u"$(IFD)/{ushort=0x0110}";
inline constexpr char16_t kSoftware[] = u"$(IFD)/{ushort=0x0131}";

inline constexpr char16_t kMakerNote[] = u"$(EXIF)/{ushort=0x927C}";
// For stills this is only the fallback, used when the colour space block is present but holds code
// 0.
inline constexpr char16_t kColorSpace[] = u"$(EXIF)/{ushort=0xA001}";
inline constexpr char16_t kBodySerial[] = u"$(EXIF)/{ushort=0xA431}";
inline constexpr char16_t kExifLensName[] = u"$(EXIF)/{ushort=0xA434}";
inline constexpr char16_t kLensSerial[] = u"$(EXIF)/{ushort=0xA435}";

// The index in brackets is decimal, unlike the tag number before it: this is element 57 of tag
// 0x0001.
inline constexpr char16_t kMn0001_57[] = u"$(MAKERNOTE)/{ushort=0x0001}[57]";
inline constexpr char16_t kVrClearSetting[] = u"$(MAKERNOTE)/{ushort=0x0001}[75]";
inline constexpr char16_t kMn0002_0[] = u"$(MAKERNOTE)/{ushort=0x0002}[0]";
// Without brackets the query addresses the tag as a whole.
inline constexpr char16_t kFirmware[] = u"$(MAKERNOTE)/{ushort=0x0007}";
inline constexpr char16_t kModelId[] = u"$(MAKERNOTE)/{ushort=0x0010}";
inline constexpr char16_t kFrameRate[] = u"$(MAKERNOTE)/{ushort=0x0034}[17]";
inline constexpr char16_t kFrameRateScale[] = u"$(MAKERNOTE)/{ushort=0x0034}[18]";
inline constexpr char16_t kMn0093_28[] = u"$(MAKERNOTE)/{ushort=0x0093}[28]";
inline constexpr char16_t kMn0093_29[] = u"$(MAKERNOTE)/{ushort=0x0093}[29]";
inline constexpr char16_t kMn0093_38[] = u"$(MAKERNOTE)/{ushort=0x0093}[38]";
inline constexpr char16_t kLensName[] = u"$(MAKERNOTE)/{ushort=0x0095}";
inline constexpr char16_t kMn4023_1[] = u"$(MAKERNOTE)/{ushort=0x4023}[1]";
inline constexpr char16_t kMn402B_1[] = u"$(MAKERNOTE)/{ushort=0x402B}[1]";
inline constexpr char16_t kCalibrationRecord[] = u"$(MAKERNOTE)/{ushort=0x4033}";
inline constexpr char16_t kSensorAreaWidth[] = u"$(MAKERNOTE)/{ushort=0x4059}[2]";
inline constexpr char16_t kSensorAreaHeight[] = u"$(MAKERNOTE)/{ushort=0x4059}[3]";
inline constexpr char16_t kCameraRoll[] = u"$(MAKERNOTE)/{ushort=0x4059}[4]";
inline constexpr char16_t kCameraTilt[] = u"$(MAKERNOTE)/{ushort=0x4059}[5]";
inline constexpr char16_t kStillFlag[] = u"/$(MAKERNOTE)/{ushort=0x4060}[1]";

}  // namespace vyr::query
