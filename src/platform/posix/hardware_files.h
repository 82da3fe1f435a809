// Hardware facts as /proc and /sys below `root` state them.
#pragma once

#include <filesystem>

#include "platform/hardware.h"

namespace vyr::platform {

ComputerFacts ReadComputerFacts(const std::filesystem::path& root);
std::optional<std::vector<GraphicsAdapter>> ReadGraphicsAdapters(const std::filesystem::path& root);

}  // namespace vyr::platform
