#pragma once

#include <map>
#include <optional>

#include "container/exif/exif_reader.h"
#include "container/maker/maker_records.h"

namespace vyr {

// One of the boxes 'QMT1' to 'QMT4', each a TIFF block.
class PzvQMTBox {
 public:
  static bool IsQmt(FourCC type) { return type >= BoxCode("QMT1") && type <= BoxCode("QMT4"); }

  bool Open(const BoxView& box) { return IsQmt(box.type) && m_tiff.Open(box.Body()); }
  std::optional<PzcVAR> GetTag(uint32_t tag, std::optional<uint32_t> index) const {
    return m_tiff.GetTag(tag, index);
  }

 private:
  PzvTIFFIDF m_tiff;
};

// The maker's records of a RAW movie.
class PzvOrvelMetadataBox {
 public:
  // Takes what MakerRecords::Walk takes. Also false for a 'QCTP' record without its header.
  bool Parse(ByteSpan bytes);
  std::optional<PzcVAR> GetProperty(const PzcMetadata::Query& query) const;

 private:
  bool ParseQCTP(const BoxView& box);
  void ParseQXOP(const BoxView& box);
  void ParseQMT(const BoxView& box);
  std::optional<PzcVAR> GetTiffTag(const PzcMetadata::Query& query) const;
  std::optional<PzcVAR> GetRecordProperty(const PzcMetadata::Query& query) const;

  MakerRecords m_records;
  std::map<FourCC, PzvQMTBox> m_tiffBlocks;  // those that opened
};

class PzvMetadata final : public PzcMetadata {
 public:
  bool Parse(ByteSpan bytes) { return m_box.Parse(bytes); }

 private:
  std::optional<PzcVAR> Answer(const Query& query) const override {
    return m_box.GetProperty(query);
  }

  PzvOrvelMetadataBox m_box;
};

}  // namespace vyr
