/*
 * The command line of the clip maker: it parses the options into a recipe, makes the clip in
 * memory and writes it out in one go. Errors travel as exceptions up to Run, which prints them and
 * turns them into the exit code.
 */
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "clipinfo/information_manager.h"
#include "platform/file.h"
#include "platform/text.h"
#include "tools/clip_maker/posix/make_clip.h"

namespace vyr::clip_maker {
namespace {

enum ExitCode { kDone = 0, kFailed = 1, kWrongUsage = 2 };

void PrintUsage(std::FILE* stream) {
  std::fprintf(
      stream,
      "usage: vyr-clip-maker OUT [OPTION VALUE]...\n"
      "Films a made-up scene as the camera would. OUT ends in .mp4, or in .jpg for a still.\n"
      "The cameras record 640x360, 1920x1080, 4096x2048 and 8192x4096.\n\n%s",
      RecipeUsage().c_str());
}

void ShowProgress(int done, int frames) {
  // The line redraws itself with a carriage return, which would only clutter a log file.
  if (!isatty(STDERR_FILENO)) return;
  std::fprintf(stderr, "\rframe %d of %d%s", done, frames, done == frames ? "\n" : "");
}

void WriteClip(std::string_view path, const Recipe& recipe) {
  // Readers tell a movie from a still by its name alone.
  const MediaFileKind kind = recipe.IsStill() ? MediaFileKind::kJpeg : MediaFileKind::kMp4;
  // Checked before the clip is made, so that a wrong name does not cost the whole rendering.
  if (GetFileKindFromExtension(platform::ToUtf16(path)) != kind) {
    throw std::invalid_argument(recipe.IsStill()
                                    ? "a still's name ends in .jpg"
                                    : "a movie's name ends in .mp4; for a still give --format");
  }
  const Bytes clip = MakeClip(recipe, [&](int done) { ShowProgress(done, recipe.frames); });
  if (!platform::WriteWholeFile(platform::ToUtf16(path), clip)) {
    throw std::runtime_error("cannot write " + std::string(path));
  }
}

ExitCode Run(std::span<const std::string_view> arguments) {
  // The output path must come first. Usage that was asked for goes to standard output and counts
  // as success; otherwise it goes to standard error with code 2.
  if (arguments.empty() || arguments[0].starts_with('-')) {
    const bool asked = !arguments.empty() && arguments[0] == "--help";
    PrintUsage(asked ? stdout : stderr);
    return asked ? kDone : kWrongUsage;
  }
  try {
    WriteClip(arguments[0], ParseRecipe(arguments.subspan(1)));
    return kDone;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vyr-clip-maker: %s\n", error.what());
    // An invalid_argument stands for a mistake in the request and gives 2; any other exception
    // gives 1.
    return dynamic_cast<const std::invalid_argument*>(&error) ? kWrongUsage : kFailed;
  }
}

}  // namespace
}  // namespace vyr::clip_maker

int main(int argc, char** argv) {
  return vyr::clip_maker::Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
