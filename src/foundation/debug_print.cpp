#include "foundation/debug_print.h"

#include <cstdarg>
#include <cstdio>

#include "platform/system.h"

namespace vyr {

void DebugPrint(const char* format, ...) {
  char line[512] = {};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  platform::WriteDebugOutput(line);
}

}  // namespace vyr
