#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "container/boxes/media_box.h"
#include "container/descriptor.h"

namespace vyr {

// Adds to a descriptor what takes the whole media box: stored entries and the key-frame interval.
class PzcMp4DescriptorWithMedia final : public PzcDescriptor {
 public:
  // Neither may be null.
  PzcMp4DescriptorWithMedia(std::unique_ptr<const PzcDescriptor> inner,
                            std::shared_ptr<const PzcMediaBox> media)
      : m_inner(std::move(inner)), m_media(std::move(media)) {}

  FourCC GetHandlerType() const override { return m_inner->GetHandlerType(); }
  // Finds the inner descriptor, which does not answer what this one adds.
  const PzcDescriptor* QueryType(FourCC handlerType) const override {
    return m_inner->QueryType(handlerType);
  }

 private:
  std::optional<PzcVAR> Answer(const Query& query) const override;

  std::unique_ptr<const PzcDescriptor> m_inner;
  std::shared_ptr<const PzcMediaBox> m_media;
};

}  // namespace vyr
