/*
 * Turns one NAL unit at a time into fields of the shared records: the type in its header picks the
 * structure to read, and kinds not listed change only nal_ref_idc and nal_unit_type.
 */
#include "container/codec/h264_reader.h"

#include "container/codec/h264_structures.h"

namespace vyr::QnpParser {

void CH264::ParseNalUnit(ByteSpan unit) {
  BitReader bits(unit);
  // An empty unit leaves the records as they were.
  if (bits.AtEnd()) return;
  bits.ReadFlag();  // forbidden_zero_bit
  m_records.nal_ref_idc = bits.ReadBits(2);
  m_records.nal_unit_type = bits.ReadBits(5);
  switch (m_records.nal_unit_type) {
    case kSequenceParameterSet:
      return ReadSequenceParameterSet(bits, m_records);
    case kPictureParameterSet:
      return ReadPictureParameterSet(bits, m_records);
    case kSlice:
    case kSlicePartitionA:
    case kIdrSlice:
    case kAuxiliarySlice:
      return ReadSliceHeader(bits, m_records);
  }
}

}  // namespace vyr::QnpParser
