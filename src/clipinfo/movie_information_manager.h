#pragma once

#include <memory>

#include "clipinfo/base_information_manager.h"
#include "clipinfo/maker_metadata_manager.h"

namespace vyr {

// The manager of an MP4 or RAW movie. Open fails for a movie without the maker's records, and for
// one with a track that cannot be read or with sound that no camera records.
class MovieInformationManager final : public BaseInformationManager {
 public:
  MovieInformationManager(const std::u16string& path, MediaFileKind kind)
      : BaseInformationManager(path, kind) {}

 private:
  bool ReadContents(const HulJQVParser& parser) override;
  void BuildPropertyList() override;
  void BuildDisplayItems(const HulJQVParser& parser) override;
  void CollectUnsupportReasons() override;

  // The second set of maker values, which only 'GHVC' movies have.
  std::unique_ptr<HulQNPParserMetadataManager> m_makerValues;
};

}  // namespace vyr
