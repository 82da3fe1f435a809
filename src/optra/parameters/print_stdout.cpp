/*
 * Forwards a printf-style format and its arguments to the C library's vprintf.
 */
#include "optra/parameters/print_stdout.h"

#include <cstdarg>
#include <cstdio>

namespace vyr {

void PrintStdout(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
}

}  // namespace vyr
