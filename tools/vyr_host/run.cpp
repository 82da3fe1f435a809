#include "tools/vyr_host/run.h"

#include <cstdio>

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
  editor::Clip clip(plugin, options.clip);
  if (options.command == Command::kInfo) return Info(clip);
  return options.command == Command::kFrames ? Frames(clip, options) : Audio(clip, options);
}

}  // namespace

int Run(std::span<const std::string> words) try {
  const Options options = ParseOptions(words);
  ResultStream result(options.verbose);
  result.Print(Perform(options));
  return kSuccess;
} catch (const UsageError& error) {
  std::fprintf(stderr, "vyr-host: %s\n\n%s", error.what(), kUsage);
  return kWrongUsage;
} catch (const std::exception& error) {
  std::fprintf(stderr, "vyr-host: %s\n", error.what());
  return kFailure;
}

}  // namespace vyr::host_tool
