#pragma once

#include <cstdint>
#include <optional>

#include "container/codec/coded_video_entry.h"
#include "container/codec/h264_reader.h"
#include "container/property_id.h"

namespace vyr {

// An 'avcC' box: the AVC decoder configuration record of ISO/IEC 14496-15.
struct AvcConfiguration {
  uint8_t configurationVersion = 0;
  uint8_t profileIndication = 0;
  uint8_t profileCompatibility = 0;
  uint8_t levelIndication = 0;
  uint8_t lengthSizeMinusOne = 0;
  // As the box states them.
  uint8_t spsCount = 0;
  uint8_t ppsCount = 0;
  // The first of each; empty when there is none or it does not fit the box.
  NalUnit sps;
  NalUnit pps;
};

// A stored 'avc1' sample entry, as a descriptor answers it for PZC_PROP_RAW.
class QnpAVC1Entry : public CodedVideoEntry {
 public:
  explicit QnpAVC1Entry(ByteSpan bytes);

  const std::optional<AvcConfiguration>& Configuration() const { return m_configuration; }
  // The 'nclx' box, or else the last 'colr' box of any colour type.
  const std::optional<ColourDescription>& Colour() const {
    return Nclx() ? Nclx() : LastColourBox();
  }

  // Answers the H.264 and colour ids, and PZC_PROP_VIDEO_HEIGHT to PZC_PROP_VIDEO_DEPTH.
  std::optional<PzcVAR> GetProperty(uint32_t id) const;

 private:
  void ReadConfiguration(ByteReader box);
  std::optional<PzcVAR> GetParameterSetProperty(uint32_t id) const;
  std::optional<PzcVAR> GetColourProperty(uint32_t id) const;

  std::optional<AvcConfiguration> m_configuration;
  QnpParser::CH264 m_parameterSets;
};

}  // namespace vyr
