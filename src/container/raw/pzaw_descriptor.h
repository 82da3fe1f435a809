#pragma once

#include <cstdint>
#include <optional>

#include "container/descriptors/entry_descriptors.h"
#include "container/raw/compressed_video_box.h"
#include "container/raw/image_area_box.h"

namespace vyr {

// What a 'PZAW' sample entry adds to the fixed part of a visual entry.
class PzvPZAWEntry {
 public:
  // False unless the entry has a sound 'CMP1' box and a sound 'QDI1' box.
  bool Parse(ByteSpan bytes);
  // Nothing unless Parse succeeded.
  std::optional<PzcVAR> GetProperty(uint32_t id, uint32_t tag, uint32_t index) const;

 private:
  uint16_t m_value1 = 0;
  std::optional<PzvPZXCompressedVideoBox> m_compressedVideo;
  std::optional<PzvDisplayInformationSpecificBox> m_displayInformation;
};

// The video track of a RAW movie.
class PzvPZAWDescriptor final : public PzcMp4VideoDescriptor {
 public:
  bool Init(const PzcMediaBox& media, uint32_t index);

  // The codec's bit depth, not that of the visual entry.
  uint32_t GetDepth() const override;

 private:
  std::optional<PzcVAR> Answer(const Query& query) const override;

  PzvPZAWEntry m_rawEntry;
};

}  // namespace vyr
