#pragma once

namespace vyr {

// Where the parameter text's reader, writer and language report. Floating-point values are
// formatted beforehand (number_text.h), because printf follows the host's locale.
[[gnu::format(VYR_PRINTF_STYLE, 1, 2)]] void PrintStdout(const char* format, ...);

inline void PrintOutOfMemory() { PrintStdout("ERROR: Not enough memory.\n"); }

}  // namespace vyr
