#include "platform/media_services.h"

namespace vyr::platform {

// libavcodec needs no starting.
MediaServices::MediaServices() = default;
MediaServices::~MediaServices() = default;

}  // namespace vyr::platform
