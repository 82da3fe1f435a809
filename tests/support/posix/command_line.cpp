#include "tests/support/command_line.h"

#include <iomanip>
#include <sstream>

namespace vyr::test {

std::string OwnCommandLine(int argc, char** argv) {
  std::string lines;
  for (int index = 1; index < argc; ++index) lines.append(argv[index]).append("\n");
  return lines;
}

std::string AsReceived(std::string_view commandLine) {
  std::istringstream words{std::string(commandLine)};
  std::string lines;
  for (std::string word; words >> std::quoted(word);) lines.append(word).append("\n");
  return lines;
}

}  // namespace vyr::test
