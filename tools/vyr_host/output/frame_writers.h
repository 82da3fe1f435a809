#pragma once

#include <functional>

#include "tools/vyr_host/editor/clip.h"
#include "tools/vyr_host/options.h"
#include "tools/vyr_host/output/output_file.h"

namespace vyr::host_tool {

// Takes a clip's frames one after the other.
using FrameWriter = std::function<void(const OpaqueHostFrame&)>;

// The file must outlive the writer. Throws when the clip does not suit that kind of file.
FrameWriter MakeFrameWriter(OutputKind kind, OutputFile& file, const editor::Clip& clip);

}  // namespace vyr::host_tool
