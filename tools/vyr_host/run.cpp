/*
 * Carries a command from its words to an exit code: it parses them, loads the plug-in, opens the
 * clip and prints the text that the command returns. Unless --verbose is given, messages are held
 * from before the plug-in loads until the result is printed or an error is reported.
 */
#include "tools/vyr_host/run.h"

#include <algorithm>
#include <iostream>

#include "platform/library.h"
#include "platform/path.h"
#include "tools/vyr_host/commands.h"
#include "tools/vyr_host/console.h"

namespace vyr::host_tool {
namespace {

enum ExitCode { kSuccess = 0, kFailure = 1, kWrongUsage = 2 };

std::string Perform(const Options& options) {
  if (options.command == Command::kHelp) return kUsage;
  const editor::Plugin plugin(platform::ParentFolder(platform::ExecutablePath()));
  // The clip is declared after the plug-in it uses, so it is destroyed first.
  editor::Clip clip(plugin, options.clip);
  if (options.command == Command::kInfo) return Info(clip);
  return options.command == Command::kFrames ? Frames(clip, options) : Audio(clip, options);
}

// "failed" with the messages "a\nb\n" becomes "failed [a b]".
std::string OneLine(std::string failure, std::string messages) {
  if (messages.ends_with('\n')) messages.pop_back();
  if (!messages.empty()) failure += " [" + messages + "]";
  std::ranges::replace(failure, '\n', ' ');
  return failure;
}

}  // namespace

// UsageError is caught first, because the handler for std::exception would take it too.
int Run(std::span<const std::string> words) try {
  const Options options = ParseOptions(words);
  ResultStream result(options.verbose);
  if (!options.verbose) HoldMessages();
  result.Print(Perform(options));
  std::cerr << ReleaseMessages();
  return kSuccess;
} catch (const UsageError& error) {
  std::cerr << "vyr-host: " << error.what() << "\n\n" << kUsage;
  return kWrongUsage;
} catch (const std::exception& error) {
  std::cerr << "vyr-host: " << OneLine(error.what(), ReleaseMessages()) << std::endl;
  return kFailure;
}

}  // namespace vyr::host_tool
