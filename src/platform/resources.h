#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/library.h"

namespace vyr::platform {

// The fixed part of a file's version resource, unchecked, or the step at which reading it failed.
struct VersionResource {
  enum class Failure { kNone, kNoResource, kUnreadable };

  Failure failure = Failure::kNone;
  uint32_t systemError = 0;
  std::vector<uint8_t> fixedPart = {};
};

VersionResource ReadVersionResource(std::u16string_view path);

// None when the library has no such text, or an empty one.
std::optional<std::u16string> ReadStringResource(const Library& library, uint32_t id);

}  // namespace vyr::platform
