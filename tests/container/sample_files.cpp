/*
 * Builds sample TIFF blocks, record boxes, sample entries and two whole movies in memory from the
 * box and TIFF builders. The small functions nest: an extension goes into a video box, that into a
 * sample entry, that into a track plan, and the plans into a movie. The functions share no state
 * and return new bytes, so calls may come in any order.
 */
#include "tests/container/sample_files.h"

namespace vyr::test {

// The content starts counting at 8 because the header takes offsets 0 to 7. A size below 8 would
// wrap around in the subtraction.
Bytes CountingBox(std::string_view type, size_t size) { return Box(type, {Counting(size - 8, 8)}); }

Bytes SampleTiff(ByteOrder order) {
  // The tags of the typed fields equal their TIFF type codes. Model occurs again as "hidden" in
  // the Exif directory, and tag 3 again as 99 in the maker note, so a lookup in the wrong
  // directory shows.
  return TiffBytes(order, {TiffText(0x0110, "Vyr One")},
                   {{1, TiffType::kByte, {200, 201}},
                    {3, TiffType::kShort, {1, 0x0203}},
                    {4, TiffType::kLong, {1, 0x02030405}},
                    {5, TiffType::kRational, {1, 2, 3, 4}},
                    {6, TiffType::kSignedByte, {1, -2}},
                    {7, TiffType::kUndefined, {1, 2, 3, 4, 5}},
                    {8, TiffType::kSignedShort, {1, -2, 3}},
                    {9, TiffType::kSignedLong, {1, -2}},
                    {10, TiffType::kSignedRational, {1, 2, -3, 4}},
                    {11, TiffType::kFloat, {0}},
                    TiffText(0x0110, "hidden")},
                   {{3, TiffType::kShort, {99}}, {0x0034, TiffType::kLong, {10, 11, 12}}});
}

Bytes SampleMp4Records() {
  // QXLG occurs twice with different numbers, so that a reader's choice between repeated boxes can
  // be seen.
  return Join({Box("QXCV", {Text("Vyr 1.0")}),
               Box("QXOP", {Box("QXLG", {Words({1, 2})}), CountingBox("QXFB", 60),
                            Box("QXLG", {Words({3, 4})}), Box("QXRF", {Words({5})}),
                            Box("QXLC", {Words({6, 7})}), CountingBox("QXCM", 51),
                            CountingBox("QXID", 40)}),
               Box("QXTH", {Box("QXDA", {ExifJpeg(SampleTiff(ByteOrder::kLittleEndian))})})});
}

Bytes SampleRawRecords() {
  // QMT2 stands before QMT1 and in the other byte order, QMT3 holds no TIFF, and a free box parts
  // the two QCDT boxes. 0x100000002 would read as 2 if cut to 32 bits.
  return Join(
      {CountingBox("QXCV", 40),
       Box("QCTP", {Words({0, 9, 3}), Box("QCDT", {Words({0, 1, 2, 3})}), CountingBox("free", 24),
                    Box("QCDT", {Words({0, 4, 5, 6})})}),
       Box("QTBO", {Words({2, 1}), LongWords({0x100000002, 3})}),
       Box("QXOP",
           {CountingBox("QXFB", 60), Box("QXMI", {Words({7})}), Box("QXOK", {Words({8})}),
            Box("QXLG", {Words({1, 2})}), CountingBox("QXCM", 51), CountingBox("QXID", 40)}),
       Box("THMB", {Shorts({0, 0, 160, 120, 0, 3, 1, 0}), Counting(5)}),
       Box("QMT2", {TiffBytes(ByteOrder::kBigEndian,
                              {TiffText(0x0110, "second"), {0x9000, TiffType::kShort, {1, 2}}})}),
       Box("QMT1", {TiffBytes(ByteOrder::kLittleEndian, {TiffText(0x0110, "first")})}),
       Box("QMT3", {Text("no TIFF block")})});
}

Bytes CompressedVideoBox(const Bytes& extension) {
  // The flag byte lands at offset 40: 8 of header, 24 counting, 4 fixed and 4 counting bytes come
  // before it. The extension itself begins at offset 52.
  const uint8_t hasExtension = extension.empty() ? 0 : 0x80;
  return Box("CMP1", {Counting(24, 8),
                      {12, 0x25, 0x67, 0x80},
                      Counting(4, 36),
                      {hasExtension, 0, 0, 0},
                      Counting(8, 44),
                      extension});
}

Bytes FullExtension() {
  return Join({Words({77}),
               {0xC0, 0, 0, 1},
               Words({10, 11, 12, 13, 14, 15}),
               {9, 0, 0, 0},
               Words({2}),
               Text("hi")});
}

Bytes DisplayInformationBox() {
  return FullBox(
      "QDI1", {FullBox("IAD1", {Shorts({640, 360, 1, 2, 1, 0}),
                                Shorts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})})});
}

Bytes RawVideoEntry(Parts children) {
  // A visual sample entry takes 86 bytes with its header, so these two numbers are their own
  // offsets.
  return VisualEntry("PZAW", {Shorts({86, 88}), Join(children)});
}

TrackPlan ShortTrack(std::string_view handler, const Bytes& entry, uint32_t size) {
  // The duration is 3 x 1001.
  return {.handler = std::string(handler),
          .entries = {entry},
          .duration = 3003,
          .tables = Join({Table("stts", {{3, 1001}}), Table("stsc", {{1, 3, 1}}),
                          ConstantSampleSize(size, 3), Table("stco", {{kMediaOffset}})})};
}

Bytes SampleMp4Movie() {
  TrackPlan video = ShortTrack("vide", VisualEntry("avc1"));
  video.headerVersion = 1;
  video.extra = EditList(1001);
  const Bytes timecode = PlainEntry("tmcd", {Words({0, 1, 30000, 1001}), {30, 0, 0, 0}});
  // All tracks point at the same 12 media bytes, three samples of 4.
  return MovieFile(
      {MovieHeader(3003, 1), MakerBox({SampleMp4Records()}), TrackBox(video),
       TrackBox(ShortTrack("soun", SoundEntry("twos", 0, 2, 16), 1)),
       TrackBox(ShortTrack("tmcd", timecode)), TrackBox(ShortTrack("meta", PlainEntry("qxdm")))},
      Counting(12));
}

Bytes SampleRawMovie() {
  const Bytes entry =
      RawVideoEntry({CompressedVideoBox(FullExtension()), Box("free"), DisplayInformationBox()});
  return MovieFile(
      {MovieHeader(3003), MakerBox({SampleRawRecords()}), TrackBox(ShortTrack("vide", entry)),
       TrackBox(ShortTrack("meta", PlainEntry("QTMD")))},
      Counting(12), "pzx pzx ");
}

}  // namespace vyr::test
