/*
 * Builds the bytes of MP4 and QuickTime boxes from the inside out. Each function returns finished
 * bytes that serve as a part of the next: numbers and texts go into boxes, sample entries and
 * tables into MediaBox, that into TrackBox, and tracks into MovieFile. ByteWriter does the
 * writing. Little is checked, so that tests can also build malformed files.
 */
#include "tests/support/movie_builder.h"

#include <numeric>

#include "container/codes.h"
#include "tools/clip_maker/file/box_writer.h"

namespace vyr::test {
namespace {

using clip_maker::ByteWriter;

// The element type fixes the width: a uint16_t takes two bytes and a uint64_t eight.
template <typename Number>
Bytes Numbers(const std::vector<Number>& values) {
  ByteWriter writer;
  for (const Number value : values) writer.Number(value, sizeof(Number));
  return writer.Take();
}

// 'mvhd', 'tkhd' and 'mdhd' are alike: two dates, some words, the duration, then the rest. The
// header is modified a second after it was created.
Bytes TimedHeader(std::string_view type, uint8_t version, uint64_t date, uint32_t flags,
                  const Bytes& words, uint64_t duration, size_t restSize) {
  // Version 1 widens the dates and the duration to 64 bits. The other words keep their size.
  const size_t timeSize = version == 1 ? 8 : 4;
  ByteWriter body;
  body.Number(date, timeSize).Number(date + 1, timeSize).Add(words).Number(duration, timeSize);
  // The version fills the top byte above 24 bits of flags: version 1 with flag 1 gives 0x01000001.
  return FullBox(type, {body.Zeros(restSize).Take()}, uint32_t{version} << 24 | flags);
}

uint32_t CountOf(const auto& list) { return static_cast<uint32_t>(list.size()); }

}  // namespace

Bytes Join(Parts parts) {
  ByteWriter writer;
  for (const Bytes& part : parts) writer.Add(part);
  return writer.Take();
}

Bytes Shorts(const std::vector<uint16_t>& values) { return Numbers(values); }
Bytes Words(const std::vector<uint32_t>& values) { return Numbers(values); }
Bytes LongWords(const std::vector<uint64_t>& values) { return Numbers(values); }
Bytes Text(std::string_view text) { return ByteWriter().Text(text).Take(); }

// Values wrap after 255, so Counting(4, 254) gives 254, 255, 0, 1.
Bytes Counting(size_t size, uint8_t first) {
  Bytes bytes(size);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

Bytes Box(std::string_view type, Parts body) { return ByteWriter().Box(type, Join(body)).Take(); }

Bytes FullBox(std::string_view type, Parts body, uint32_t versionAndFlags) {
  return ByteWriter().FullBox(type, Join(body), versionAndFlags).Take();
}

// The count is of rows, not of numbers, and rows may differ in length.
Bytes Table(std::string_view type, const std::vector<std::vector<uint32_t>>& rows) {
  ByteWriter body;
  body.U32(rows.size());
  for (const auto& row : rows) body.Add(Words(row));
  return FullBox(type, {body.Take()});
}

Bytes SampleSizeTable(const std::vector<uint32_t>& sizes) {
  // A common size of 0 says that the samples differ, so a list with one size for each follows the
  // count.
  return FullBox("stsz", {Words({0, CountOf(sizes)}), Words(sizes)});
}

Bytes ConstantSampleSize(uint32_t size, uint32_t count) {
  // A common size other than 0 holds for all samples, and no list follows.
  return FullBox("stsz", {Words({size, count})});
}

Bytes EditList(uint32_t mediaTime) {
  // One edit with a duration of 0, the given start in the media, and a rate of 1.0 in 16.16 fixed
  // point.
  return Box("edts", {Table("elst", {{0, mediaTime, 0x10000}})});
}

Bytes MakerBox(Parts records) {
  return Box("uuid", {Bytes(kMakerUuid.begin(), kMakerUuid.end()), Join(records)});
}

Bytes PlainEntry(std::string_view format, Parts rest) {
  // Every sample entry starts with six reserved bytes and the index of its data reference, here 1.
  return Box(format, {Bytes(6), Shorts({1}), Join(rest)});
}

Bytes VisualEntry(std::string_view format, Parts rest) {
  // The fixed part takes 70 bytes after the plain entry's 8. The resolutions are 72 and 96 dpi in
  // 16.16 fixed point, different so that a mix-up shows. The name is a length byte and three
  // letters, padded by 28 zeros to 32 bytes.
  return PlainEntry(format,
                    {Bytes(16), Shorts({640, 360}), Words({72 << 16, 96 << 16, 0}), Shorts({1}),
                     Text("\3Vyr"), Bytes(28), Shorts({24, 0xFFFF}), Join(rest)});
}

Bytes SoundEntry(std::string_view format, uint16_t version, uint16_t channels, uint16_t bits,
                 Parts rest) {
  // The rate is 16.16 fixed point, so 48000 is the upper half and the 0 after it the fraction. The
  // extra fields of versions 1 and 2 must come in `rest`.
  return PlainEntry(format,
                    {Shorts({version, 0, 0, 0, channels, bits, 0, 0, 48000, 0}), Join(rest)});
}

Bytes FileType(std::string_view brands) {
  // The 0 between the brands is the minor version. Fewer than four characters make substr(4)
  // throw.
  return Box("ftyp", {Text(brands.substr(0, 4)), Words({0}), Text(brands.substr(4))});
}

Bytes MovieHeader(uint64_t duration, uint8_t version, uint64_t date) {
  return TimedHeader("mvhd", version, date, 0, Words({kPlanTimeScale}), duration, 80);
}

Bytes MediaBox(const TrackPlan& plan) {
  ByteWriter entries;
  for (const Bytes& entry : plan.entries) entries.Add(entry);
  const Bytes descriptions = FullBox("stsd", {Words({CountOf(plan.entries)}), entries.Take()});
  // The 13 zeros end 'hdlr' with 12 reserved bytes and an empty name. An empty `tables` adds
  // nothing, which leaves 'stsd' alone in 'stbl'.
  return Box("mdia", {TimedHeader("mdhd", plan.headerVersion, plan.date, 0, Words({kPlanTimeScale}),
                                  plan.duration, 4),
                      FullBox("hdlr", {Words({0}), Text(plan.handler), Bytes(13)}),
                      Box("minf", {Box("stbl", {descriptions, plan.tables})})});
}

Bytes TrackBox(const TrackPlan& plan) {
  // `enabled` becomes bit 0 of the flags. The duration here stays 0, as the plan's duration goes
  // into 'mdhd' only.
  const Bytes header = TimedHeader("tkhd", plan.headerVersion, plan.date, plan.enabled,
                                   Words({kPlanTrackId, 0}), 0, 60);
  return Box("trak", {header, plan.extra, MediaBox(plan)});
}

Bytes MovieFile(Parts movieChildren, const Bytes& media, std::string_view brands) {
  // With 'mdat' ahead of 'moov', the media's offset does not depend on the movie's size: 20 bytes
  // of 'ftyp' and 8 of box header make kMediaOffset. Brands of another length than eight
  // characters move it.
  return Join({FileType(brands), Box("mdat", {media}), Box("moov", movieChildren)});
}

}  // namespace vyr::test
