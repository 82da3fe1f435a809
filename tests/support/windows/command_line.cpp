#include "tests/support/command_line.h"

#include <windows.h>

#include "platform/text.h"
#include "platform/windows/wide_text.h"

namespace vyr::test {

std::string OwnCommandLine(int, char**) {
  return platform::ToUtf8(platform::FromWide(GetCommandLineW()));
}

std::string AsReceived(std::string_view commandLine) { return std::string(commandLine); }

}  // namespace vyr::test
