#pragma once

#include <memory>
#include <utility>

#include "container/boxes/media_box.h"
#include "container/descriptor.h"

namespace vyr {

// Makes the descriptors of one track.
class PzcDescriptorFactory {
 public:
  virtual ~PzcDescriptorFactory() = default;

  bool Init(std::shared_ptr<const PzcMediaBox> media) {
    m_media = std::move(media);
    return m_media != nullptr;
  }

  // A new descriptor of the first sample entry; null when the track has no usable one.
  virtual std::unique_ptr<PzcDescriptor> MakeDescriptor() const = 0;

 protected:
  std::shared_ptr<const PzcMediaBox> m_media;
};

class PzcMp4DescriptorFactory final : public PzcDescriptorFactory {
 public:
  std::unique_ptr<PzcDescriptor> MakeDescriptor() const override;
};

// RAW movies have video and timed-metadata entries of their own.
class PzvPZMDescriptorFactory final : public PzcDescriptorFactory {
 public:
  std::unique_ptr<PzcDescriptor> MakeDescriptor() const override;
};

}  // namespace vyr
