// A command line in the form in which a started program sees it: on Windows the text as it was
// passed, elsewhere the arguments after the program's name, one to a line.
#pragma once

#include <string>
#include <string_view>

namespace vyr::test {

std::string OwnCommandLine(int argc, char** argv);

// What OwnCommandLine answers in a program that was started with `commandLine`.
std::string AsReceived(std::string_view commandLine);

}  // namespace vyr::test
