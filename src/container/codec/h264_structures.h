#pragma once

#include "container/codec/h264_bit_reader.h"
#include "container/codec/h264_syntax.h"

// The syntax structures of H.264. Each starts after the NAL header and replaces its records.
namespace vyr::QnpParser {

// Clause 7.3.2.1.1, with the VUI and HRD parameters of annex E.
void ReadSequenceParameterSet(BitReader& bits, H264Records& records);
// Clause 7.3.2.2.
void ReadPictureParameterSet(BitReader& bits, H264Records& records);
// Clause 7.3.3, up to the deblocking filter.
void ReadSliceHeader(BitReader& bits, H264Records& records);

// Only these profiles state a chroma format and bit depths.
bool HasChromaInformation(uint32_t profileIdc);

enum NalUnitType : uint32_t {
  kSlice = 1,
  kSlicePartitionA = 2,
  kIdrSlice = 5,
  kSequenceParameterSet = 7,
  kPictureParameterSet = 8,
  kAuxiliarySlice = 19,
};

}  // namespace vyr::QnpParser
