#pragma once

#include <cstdint>

#include "abi/fourcc.h"
#include "container/stored_field.h"

// The maker's records. Each is a box, and offsets count from the start of its header.
namespace vyr {

// Boxes that only hold other records: settings and identification, and an MP4 movie's thumbnail.
inline constexpr FourCC kQxop = BoxCode("QXOP");
inline constexpr FourCC kQxth = BoxCode("QXTH");

// ---- Both kinds of movie ----

// The version of the compressor.
struct QXCV_T {
  static constexpr FourCC kType = BoxCode("QXCV");
  static constexpr StoredField kText = RestFrom(8);
  static constexpr StoredField kRawMovieText = BytesAt(8, 30);
};

struct QXFB_T {
  static constexpr FourCC kType = BoxCode("QXFB");
  static constexpr StoredField kText1 = BytesAt(12, 16);
  static constexpr StoredField kText2 = BytesAt(28, 16);
  static constexpr StoredField kText3 = BytesAt(44, 16);
};

struct QXCM_T {
  static constexpr FourCC kType = BoxCode("QXCM");
  static constexpr StoredField kText1 = TextAt(8, 16);
  static constexpr StoredField kText8 = TextAt(24, 8);
  static constexpr StoredField kText2 = TextAt(32, 16);
  static constexpr StoredField kValue16 = U16At(48);
  static constexpr StoredField kValue8 = U8At(50);
};

struct QXID_T {
  static constexpr FourCC kType = BoxCode("QXID");
  static constexpr StoredField kIdentifier = BytesAt(8, 32);
};

// ---- MP4 movies ----

// Log gamma.
struct QXLG_T {
  static constexpr FourCC kType = BoxCode("QXLG");
  static constexpr StoredField kSwitch = U32At(8);
  static constexpr StoredField kCurveType = U32At(12);
};

// Log colour.
struct QXLC_T {
  static constexpr FourCC kType = BoxCode("QXLC");
  static constexpr StoredField kSwitch = U32At(8);
  static constexpr StoredField kColourSpace = U32At(12);
};

struct QXRF_T {
  static constexpr FourCC kType = BoxCode("QXRF");
  static constexpr StoredField kValue = U32At(8);
};

// The thumbnail, which starts with an Exif segment.
struct QXDA_T {
  static constexpr FourCC kType = BoxCode("QXDA");
  static constexpr StoredField kJpeg = RestFrom(8);
};

// ---- RAW movies ----

struct QXMI_T {
  static constexpr FourCC kType = BoxCode("QXMI");
  static constexpr StoredField kValue = U32At(8);
};

struct QXOK_T {
  static constexpr FourCC kType = BoxCode("QXOK");
  static constexpr StoredField kValue = U32At(8);
};

// The thumbnail.
struct THMB_T {
  static constexpr FourCC kType = BoxCode("THMB");
  static constexpr StoredField kWidth = U16At(12);
  static constexpr StoredField kHeight = U16At(14);
  static constexpr StoredField kJpegSize = U32At(16);
  static constexpr StoredField kValue16 = U16At(20);
  static constexpr uint32_t kJpegOffset = 24;
};

// An entry of 'QCTP'.
struct QCDT_T {
  static constexpr FourCC kType = BoxCode("QCDT");
  static constexpr uint32_t kSize = 24;
  static constexpr StoredField kValue1 = U32At(12);
  static constexpr StoredField kValue2 = U32At(20);
};

// The entries of the next two records follow their count.

struct QCTP_T {
  static constexpr FourCC kType = BoxCode("QCTP");
  static constexpr StoredField kValue = U32At(12);
  static constexpr StoredField kCount = U32At(16);
  static constexpr uint32_t kEntrySize = QCDT_T::kSize;
};

struct QTBO_T {
  static constexpr FourCC kType = BoxCode("QTBO");
  static constexpr StoredField kCount = U32At(8);
  static constexpr uint32_t kEntrySize = 20;
  // From the start of an entry.
  static constexpr StoredField kEntryIndex = U32At(0);
  static constexpr StoredField kEntryOffset = U64At(4);
  static constexpr StoredField kEntryLength = U64At(12);
};

}  // namespace vyr
