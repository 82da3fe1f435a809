/*
 * Picks a descriptor class by the track's handler type, fills it from the first sample entry and
 * wraps it together with the media box. The two factories differ only in their video and metadata
 * classes.
 */
#include "container/descriptors/descriptor_factory.h"

#include "container/descriptors/descriptor_with_media.h"
#include "container/descriptors/entry_descriptors.h"
#include "container/raw/pzaw_descriptor.h"

namespace vyr {
namespace {

// `media` must not be null here. A failed Init gives null; otherwise the wrapper shares ownership
// of the box, which therefore outlives the factory if need be.
template <typename Descriptor>
std::unique_ptr<PzcDescriptor> Describe(const std::shared_ptr<const PzcMediaBox>& media) {
  auto descriptor = std::make_unique<Descriptor>();
  if (!descriptor->Init(*media, 0)) return nullptr;
  return std::make_unique<PzcMp4DescriptorWithMedia>(std::move(descriptor), media);
}

template <typename VideoDescriptor, typename MetadataDescriptor>
std::unique_ptr<PzcDescriptor> DescribeByHandler(const std::shared_ptr<const PzcMediaBox>& media) {
  // Without a media box the type counts as 0 and takes the default branch, so Describe is not
  // reached with null.
  switch (media ? media->HandlerType() : 0) {
    case kVideoHandler:
      return Describe<VideoDescriptor>(media);
    case kSoundHandler:
      return Describe<PzcMp4SoundDescriptor>(media);
    case kTimecodeHandler:
      return Describe<PzcMp4TimecodeDescriptor>(media);
    case kMetadataHandler:
      return Describe<MetadataDescriptor>(media);
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<PzcDescriptor> PzcMp4DescriptorFactory::MakeDescriptor() const {
  return DescribeByHandler<PzcMp4VideoDescriptor, PzcMp4TimedMetadataDescriptor>(m_media);
}

std::unique_ptr<PzcDescriptor> PzvPZMDescriptorFactory::MakeDescriptor() const {
  return DescribeByHandler<PzvPZAWDescriptor, PzvOrvelTimedMetaDescriptor>(m_media);
}

}  // namespace vyr
