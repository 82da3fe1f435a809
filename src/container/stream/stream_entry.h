#pragma once

#include <cstdint>
#include <memory>

#include "container/boxes/track_box.h"
#include "container/descriptors/descriptor_factory.h"
#include "container/location_list.h"

namespace vyr {

// One enabled track of one file.
struct QnpStreamEntry {
  PzcLocationEntry location;
  uint64_t fileSize = 0;
  std::shared_ptr<const PzcTrackBox> track;  // has a media box
  std::shared_ptr<const PzcDescriptorFactory> descriptorFactory;

  const PzcMediaBox& Media() const { return *track->Media(); }
};

}  // namespace vyr
