// Each command answers the text for standard output, or throws one plain line.
#pragma once

#include <string>

#include "tools/vyr_host/editor/clip.h"
#include "tools/vyr_host/options.h"

namespace vyr::host_tool {

std::string Info(const editor::Clip& clip);
std::string Frames(editor::Clip& clip, const Options& options);
std::string Audio(editor::Clip& clip, const Options& options);

}  // namespace vyr::host_tool
