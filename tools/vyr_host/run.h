#pragma once

#include <span>
#include <string>

namespace vyr::host_tool {

// The whole program. Takes the UTF-8 words after its name and answers the exit code.
int Run(std::span<const std::string> words);

}  // namespace vyr::host_tool
