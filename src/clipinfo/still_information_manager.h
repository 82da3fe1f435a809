#pragma once

#include "clipinfo/base_information_manager.h"

namespace vyr {

// The manager of a JPEG still. Its track records keep their defaults.
class StillInformationManager final : public BaseInformationManager {
 public:
  explicit StillInformationManager(const std::u16string& path)
      : BaseInformationManager(path, MediaFileKind::kJpeg) {}

 private:
  bool ReadContents(const HulJQVParser& parser) override;
  void BuildPropertyList() override;
  void CollectUnsupportReasons() override;
};

}  // namespace vyr
