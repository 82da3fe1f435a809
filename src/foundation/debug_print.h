#pragma once

namespace vyr {

// Writes a printf-style trace line to the debugger, cut to 511 characters.
[[gnu::format(VYR_PRINTF_STYLE, 1, 2)]] void DebugPrint(const char* format, ...);

}  // namespace vyr
