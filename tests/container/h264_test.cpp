/*
 * Checks the H.264 bit reader and the header parser in three ways: with bit strings written by
 * hand, with counts far beyond the data, and with real movies against ffmpeg's trace of the same
 * headers. Hand-written units pass through Bits and Parse into a fresh CH264. For movies,
 * FieldsOfMovie feeds the parameter sets and then each unit of each sample to one parser, and
 * Collect appends chosen fields to lists by name. Those lists must equal the trace's value for
 * value, so the order of the units matters.
 */
#include <map>
#include <sstream>

#include "container/codec/avc1_entry.h"
#include "container/codec/h264_bit_reader.h"
#include "container/codec/h264_structures.h"
#include "tests/container/helpers.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using namespace QnpParser;
using ::testing::ElementsAre;
using Fields = std::map<std::string, std::vector<int64_t>>;

// "1 010 011" as bytes, filled up with zeros.
Bytes Bits(std::string digits) {
  // Spaces only group the digits for the reader. "1 010 011" leaves seven digits, which fill one
  // byte from its top bit and give 0xA6.
  std::erase(digits, ' ');
  Bytes bytes((digits.size() + 7) / 8);
  for (size_t i = 0; i < digits.size(); ++i) bytes[i / 8] |= (digits[i] - '0') << (7 - i % 8);
  return bytes;
}

// The largest Exp-Golomb code.
std::string Huge() { return std::string(31, '0') + std::string(32, '1'); }

// One parser takes all the units in turn, so a later unit can build on an earlier one. The records
// are returned by value and outlive it.
H264Records Parse(std::initializer_list<std::string> units) {
  CH264 reader;
  for (const std::string& unit : units) reader.ParseNalUnit(Bits(unit));
  return reader.Records();
}

TEST(H264Bits, SkipEmulationPreventionAndReadExpGolombCodes) {
  const Bytes escaped = {0, 0, 3, 1, 3, 0, 0};
  BitReader bits(escaped);
  // The 3 behind two zeros is an escape byte and is dropped, so these 24 bits are the bytes 0, 0,
  // 1.
  EXPECT_EQ(bits.ReadBits(24), 1u);
  // More than 32 bits can't be had at once. The answer is 0, and the byte 3 is still there for the
  // next read.
  EXPECT_EQ(bits.ReadBits(33), 0u);
  EXPECT_EQ(bits.ReadBits(16), 3u);
  EXPECT_TRUE(bits.AtEnd());
  // Reading on at the end gives 0.
  EXPECT_EQ(bits.ReadUE(), 0u);

  const Bytes codes = Bits("1 010 011 00100 010 011" + Huge());
  bits = BitReader(codes);
  // The braces matter: elements of a braced list are evaluated from left to right, while function
  // arguments may be read in any order.
  EXPECT_THAT((std::vector{bits.ReadUE(), bits.ReadUE(), bits.ReadUE(), bits.ReadUE()}),
              ElementsAre(0, 1, 2, 3));
  // Signed codes alternate: 1 becomes 1 and 2 becomes -1. The huge code stands for 0xFFFFFFFE, an
  // even number, so it becomes minus its half.
  EXPECT_THAT((std::vector{bits.ReadSE(), bits.ReadSE(), bits.ReadSE()}),
              ElementsAre(1, -1, -0x7FFFFFFF));
}

// The syntax that the encoder of the reference movies never writes.
TEST(H264Reader, ReadsOrderCyclesAndSliceGroups) {
  const std::string mainProfile = "01100111 01001101 00000000 00101000 1 1";
  // After the profile part, 010 selects picture order type 1 and the first 011 announces two
  // offsets, 010 and 011, read as 1 and -1. The third array slot stays 0, and 00101 gives the 4
  // reference frames.
  const SequenceParameterSet sps =
      Parse({mainProfile + "010 0 1 1 011 010 011 00101 0 1 1 1 1 0 0 1"}).sps;
  EXPECT_EQ(sps.chroma_format_idc, 0u);
  EXPECT_THAT(std::span(sps.offset_for_ref_frame).first(3), ElementsAre(1, -1, 0));
  EXPECT_EQ(sps.max_num_ref_frames, 4u);

  // The closing 011 is 2, one less than the number of slice groups.
  const std::string threeGroups = "01101000 1 1 0 0 011";
  const std::string rest = "1 1 0 00 1 1 00101 0 0 0";  // chroma_qp_index_offset -2
  // Map types 0, 1, 2, 4 and 6, each with a payload of its own shape. Type 6 lists two units of 2
  // bits each, as three groups need. If one bit too many or too few were read, the fields in
  // `rest` would shift and the -2 would be lost.
  for (const char* map : {"1 1 1 1", "010", "011 1 1 1 1", "00101 1 010", "00111 010 00 01"}) {
    // The 1 is the stop bit. The zero bytes after it must not pass for further PPS data.
    const PictureParameterSet pps = Parse({threeGroups + map + rest + "1 00000000 00000000"}).pps;
    EXPECT_EQ(pps.chroma_qp_index_offset, -2) << map;
    EXPECT_EQ(pps.more_rbsp_data, 0u) << map;
  }
}

TEST(H264Reader, StaysInsideItsRecordsWhateverTheCountsSay) {
  std::string items;
  // 010 reads as 1 both signed and unsigned. With 300 of them the arrays are filled to their last
  // slot.
  for (int i = 0; i < 300; ++i) items += "010";
  const H264Records records =
      Parse({"01100111 01001101 00000000 00101000 1 1 010 0 1 1" + Huge() + items,
             "01101000 1 1 0 0" + Huge() + "1" + items});
  EXPECT_THAT(records.sps.offset_for_ref_frame, ::testing::Each(1));
  // The claimed count of offsets uses up all the bits, so the field behind them is read at the end
  // and gives 0.
  EXPECT_EQ(records.sps.max_num_ref_frames, 0u);
  EXPECT_THAT(records.pps.run_length_minus1, ::testing::Each(1));
  // Run lengths that spilled over their array could show up here.
  EXPECT_THAT(records.pps.top_left, ::testing::Each(0));
}

// Some fields from the start, the middle and the end of each structure.
void Collect(const H264Records& records, Fields& fields) {
  const auto add = [&](std::initializer_list<std::pair<const char*, int64_t>> values) {
    for (const auto& [name, value] : values) fields[name].push_back(value);
  };
  // Binds by position, so this list must follow the member order of H264Records.
  const auto& [refIdc, type, sps, vui, hrd, vclHrd, pps, slice] = records;
  // The records keep the values of earlier units. Only the structure of the unit just parsed is
  // added, or old values would be listed again.
  if (type == kSequenceParameterSet) {
    add({{"bit_depth_luma_minus8", sps.bit_depth_luma_minus8},
         {"chroma_format_idc", sps.chroma_format_idc},
         {"frame_crop_bottom_offset", sps.frame_crop_offset[3]},
         {"sar_height", vui.sar_height},
         {"matrix_coefficients", vui.matrix_coefficients},
         {"time_scale", vui.time_scale},
         {"cpb_size_value_minus1[0]", hrd.cpb_size_value_minus1[0]},
         {"max_dec_frame_buffering", vui.max_dec_frame_buffering}});
  } else if (type == kPictureParameterSet) {
    add({{"pic_init_qp_minus26", pps.pic_init_qp_minus26},
         {"second_chroma_qp_index_offset", pps.second_chroma_qp_index_offset}});
  } else if (type == kSlice || type == kIdrSlice) {
    add({{"slice_type", slice.slice_type},
         {"frame_num", slice.frame_num},
         {"pic_order_cnt_lsb", slice.pic_order_cnt_lsb},
         {"slice_qp_delta", slice.slice_qp_delta},
         {"slice_beta_offset_div2", slice.slice_beta_offset_div2}});
  }
}

// Of the parameter sets in the sample entry and of every unit in the samples.
Fields FieldsOfMovie(const QnpStreamInfo& recording) {
  const QnpAVC1Entry entry(
      recording.GetDescriptor(0, 0)->GetProperty(PZC_PROP_RAW).value().GetBytes());
  // The parameter sets come from the sample entry and go first, since slice headers can't be read
  // without them.
  std::vector<Bytes> units = {entry.Configuration().value().sps, entry.Configuration().value().pps};
  const auto video = recording.GetMediaDataHandler(0, false);
  Bytes sample(video->GetMaxSampleSize());
  for (uint64_t i = 0; i < video->GetSampleCount(); ++i) {
    // The buffer fits the largest sample, so only the bytes just read are walked. Each unit
    // follows a 32-bit length and is copied because the next sample overwrites the buffer.
    ByteReader reader(ByteSpan(sample).first(video->ReadSample(i, sample).value()));
    while (reader.Remaining() > 0) units.push_back(CopyOf(reader.Bytes(reader.U32())));
  }

  CH264 parser;
  Fields fields;
  for (const Bytes& unit : units) {
    parser.ParseNalUnit(unit);
    Collect(parser.Records(), fields);
  }
  return fields;
}

TEST(H264Reader, AgreesWithFfmpegsHeaderTrace) {
  for (const std::string name : {"probed_h264.mp4", "probed_interlaced.mov"}) {
    const Bytes trace = ReadFixture(name + ".headers");
    std::istringstream lines(std::string(trace.begin(), trace.end()));
    Fields expected;
    std::string field;
    for (int64_t value; lines >> field >> value;) expected[field].push_back(value);

    QnpStreamInfo recording;
    ASSERT_TRUE(recording.Open({FixturePath(name)}));
    const Fields found = FieldsOfMovie(recording);
    // The loop below checks only the fields that were found and would pass with none. This makes
    // sure that slices were reached.
    ASSERT_TRUE(found.contains("slice_qp_delta"));
    // A field that the trace lacks gets an empty list from operator[] and so fails.
    for (const auto& [key, values] : found) EXPECT_EQ(values, expected[key]) << name << ' ' << key;
  }
}

}  // namespace
}  // namespace vyr::test
