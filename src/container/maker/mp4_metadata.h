#pragma once

#include <optional>

#include "container/exif/exif_reader.h"
#include "container/maker/maker_records.h"

namespace vyr {

// The maker's records of an MP4 movie. TIFF tags are answered by its thumbnail.
class QnpMetadata final : public PzcMetadata {
 public:
  // Takes what MakerRecords::Walk takes. Also false, after keeping the records up to it, for a
  // thumbnail without a readable Exif segment.
  bool Parse(ByteSpan bytes);

 private:
  void ParseQXOP(const BoxView& box);
  bool ParseQXTH(const BoxView& box);
  std::optional<PzcVAR> Answer(const Query& query) const override;

  MakerRecords m_records;
  QnpTHM m_thumbnail;
};

}  // namespace vyr
