// Hardware facts as /proc and /sys below `root` state them.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/hardware.h"

namespace vyr::platform {

// One of the amounts in /proc/meminfo, such as "MemTotal".
std::optional<uint64_t> ReadMemoryBytes(const std::filesystem::path& root, std::string_view name);

ComputerFacts ReadComputerFacts(const std::filesystem::path& root);
std::optional<std::vector<GraphicsAdapter>> ReadGraphicsAdapters(const std::filesystem::path& root);

}  // namespace vyr::platform
