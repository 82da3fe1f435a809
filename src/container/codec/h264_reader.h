#pragma once

#include "container/byte_reader.h"
#include "container/codec/h264_syntax.h"

namespace vyr::QnpParser {

// Reads H.264 parameter sets and slice headers. It reports no errors: data that ends early reads as
// zeros, and of a list longer than the standard allows only the allowed items are kept.
class CH264 {
 public:
  // One NAL unit without start code or length. A picture parameter set or a slice header is read in
  // the light of the parameter sets before it.
  void ParseNalUnit(ByteSpan unit);

  const H264Records& Records() const { return m_records; }

 private:
  H264Records m_records{};
};

}  // namespace vyr::QnpParser
