#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "container/codec/coded_video_entry.h"

namespace vyr {

// An 'hvcC' box: the HEVC decoder configuration record of ISO/IEC 14496-15.
struct HevcConfiguration {
  uint8_t configurationVersion = 0;
  uint8_t profileSpace = 0;
  uint8_t tierFlag = 0;
  uint8_t profileIdc = 0;
  std::array<uint8_t, 4> profileCompatibilityFlags{};
  std::array<uint8_t, 6> constraintIndicatorFlags{};
  uint8_t levelIdc = 0;
  uint16_t minSpatialSegmentationIdc = 0;
  uint8_t parallelismType = 0;
  uint8_t chromaFormat = 0;
  uint8_t bitDepthLumaMinus8 = 0;
  uint8_t bitDepthChromaMinus8 = 0;
  uint16_t averageFrameRate = 0;
  uint8_t constantFrameRate = 0;
  uint8_t temporalLayerCount = 0;
  uint8_t temporalIdNested = 0;
  uint8_t lengthSizeMinusOne = 0;
  uint8_t arrayCount = 0;
  // The video, sequence and picture parameter sets that fit the box.
  std::vector<NalUnit> vps;
  std::vector<NalUnit> sps;
  std::vector<NalUnit> pps;
};

// A stored 'hvc1' sample entry, as a descriptor answers it for PZC_PROP_RAW.
class QnpHVC1Entry : public CodedVideoEntry {
 public:
  explicit QnpHVC1Entry(ByteSpan bytes);

  const std::optional<HevcConfiguration>& Configuration() const { return m_configuration; }

 private:
  std::optional<HevcConfiguration> m_configuration;
};

}  // namespace vyr
