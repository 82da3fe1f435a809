/*
 * Brings H.264 and HEVC data into start-code form for a decoder: the parameter sets become a
 * stream header in a new buffer, while a sample is rewritten in place. ReadParameterSets takes the
 * sets from the raw sample entry and joins them. RewriteStartCodes walks the length-prefixed units
 * of a sample and learns from their NAL headers whether a picture begins and whether it depends on
 * an earlier group.
 */
#include "decoding/video/annex_b.h"

#include <algorithm>
#include <array>

#include "container/codec/avc1_entry.h"
#include "container/codec/hvc1_entry.h"

namespace vyr {
namespace {

constexpr std::array<uint8_t, 4> kStartCode = {0, 0, 0, 1};

using Units = std::vector<NalUnit>;

std::optional<Units> AvcParameterSets(ByteSpan entryBytes) {
  const QnpAVC1Entry entry(entryBytes);
  if (!entry.IsRead()) return Units(2);
  const auto& sets = entry.Configuration();
  if (!sets || sets->spsCount != 1 || sets->ppsCount != 1) return std::nullopt;
  return Units{sets->sps, sets->pps};
}

std::optional<Units> HevcParameterSets(ByteSpan entryBytes) {
  const QnpHVC1Entry entry(entryBytes);
  if (!entry.IsRead()) return Units(2);
  const auto& sets = entry.Configuration();
  if (!sets || sets->vps.size() != 1 || sets->sps.size() != 1 || sets->pps.size() != 1) {
    return std::nullopt;
  }
  // An empty VPS is left out, or the header would begin with a start code that has no unit behind
  // it.
  if (sets->vps[0].empty()) return Units{sets->sps[0], sets->pps[0]};
  return Units{sets->vps[0], sets->sps[0], sets->pps[0]};
}

bool IsH264Slice(uint8_t header) {
  enum { kSlice = 1, kIdrSlice = 5 };
  // The mask drops the two reference bits: 0x65 and 0x25 both give 5, while 0xE5 gives 0x85 and
  // matches neither type.
  const int type = header & 0x9F;  // with the forbidden bit
  return type == kSlice || type == kIdrSlice;
}

// A set forbidden bit adds 64, beyond the types tested here: 0x2601 gives 19, but 0xA601 gives 83.
int HevcType(uint16_t header) { return header >> 9; }  // with the forbidden bit

// Decoders pass over the slices of other layers than the base.
bool IsHevcSlice(uint16_t header) {
  enum { kLastLeading = 9, kFirstRandomAccess = 16, kLastRandomAccess = 21 };
  const int type = HevcType(header);
  const int layer = header >> 3 & 0x3F;
  const int temporalIdPlusOne = header & 0x07;
  return layer == 0 && temporalIdPlusOne != 0 &&
         (type <= kLastLeading || (type >= kFirstRandomAccess && type <= kLastRandomAccess));
}

// In both codecs the bit after a slice's NAL header is set for a picture's first slice.
bool StartsPicture(ByteSpan unit, VideoCodec codec) {
  ByteReader reader(unit);
  const bool isSlice =
      codec == VideoCodec::kH264 ? IsH264Slice(reader.U8()) : IsHevcSlice(reader.U16());
  return isSlice && (reader.U8() & 0x80) != 0;
}

bool IsSkippedLeadingSlice(ByteSpan unit, VideoCodec codec) {
  enum { kSkippedLeading = 8, kSkippedLeadingReference = 9 };
  const int type = HevcType(ByteReader(unit).U16());
  return codec == VideoCodec::kHevc &&
         (type == kSkippedLeading || type == kSkippedLeadingReference);
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadParameterSets(const PzcDescriptor& description,
                                                      VideoCodec codec) {
  const PzcVAR entry = description.GetProperty(PZC_PROP_RAW).value_or(PzcVAR());
  const auto units = codec == VideoCodec::kH264 ? AvcParameterSets(entry.GetBytes())
                                                : HevcParameterSets(entry.GetBytes());
  if (!units) return std::nullopt;
  std::vector<uint8_t> header;
  for (const NalUnit& unit : *units) {
    std::ranges::copy(kStartCode, std::back_inserter(header));
    std::ranges::copy(unit, std::back_inserter(header));
  }
  return header;
}

// A sample can go through here only once, as its lengths are overwritten. Even when the result is
// nothing, the units before the bad one have already lost theirs.
std::optional<CodedPicture> RewriteStartCodes(std::span<uint8_t> sample, VideoCodec codec) {
  ByteReader reader(sample);
  CodedPicture picture;
  bool hasPicture = false;
  while (const uint32_t length = reader.U32()) {
    const ByteSpan unit = reader.Bytes(length);
    if (!reader.Ok()) return std::nullopt;
    hasPicture = hasPicture || StartsPicture(unit, codec);
    picture.needsEarlierGroup |= IsSkippedLeadingSlice(unit, codec);
    // The start code is as long as the length field, so no unit moves: units of 5 and 3 bytes get
    // codes at offsets 0 and 9, and the size ends at 16.
    std::ranges::copy(kStartCode, &sample[picture.size]);
    picture.size += kStartCode.size() + length;
  }
  return hasPicture ? std::optional(picture) : std::nullopt;
}

}  // namespace vyr
