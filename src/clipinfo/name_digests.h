#pragma once

// Cameras and lenses are recognised by the SHA-256 digest of the name that they write, exactly as
// it is stored: case and spaces count.

#include <optional>
#include <string_view>

#include "clipinfo/clip_kinds.h"
#include "platform/sha256.h"

namespace vyr {

std::optional<platform::Sha256Digest> HashTextSha256(std::string_view text);

// 0, or kUnknown, for a name that is not in the product tables.
CameraModelId LookupModelIdByName(std::string_view modelName);
LensType LookupLensTypeByName(std::string_view lensName);

}  // namespace vyr
