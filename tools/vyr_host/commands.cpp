/*
 * Carries out the tool's commands on an open clip: Info describes it as JSON, Frames renders
 * pictures to a file or only times them, and Audio copies samples into a WAV file. Writing and
 * timing share RenderFrames and differ in the writer they pass to it. Both file commands call
 * Commit as their last step, so a failure on the way leaves by an exception before the output is
 * committed.
 */
#include "tools/vyr_host/commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "tools/vyr_host/console.h"
#include "tools/vyr_host/editor/effect.h"
#include "tools/vyr_host/output/frame_writers.h"
#include "tools/vyr_host/output/wav.h"

namespace vyr::host_tool {
namespace {

// Info builds its text in memory, so when this throws no half of a JSON object has been given out.
const char* NameOf(HostPixelFormat format) {
  if (format == HostPixelFormat::kYuy2) return "YUY2";
  if (format == HostPixelFormat::kV210) return "v210";
  if (format == HostPixelFormat::kXrgb8) return "xrgb";
  throw std::runtime_error("the clip comes in an unknown pixel format");
}

void RequirePicture(const editor::Clip& clip) {
  if (!clip.Information().hasVideo)
    throw std::runtime_error("the clip has no picture that can be served");
}

std::ostream& operator<<(std::ostream& json, const editor::Size& size) {
  return json << '[' << size.width << ", " << size.height << ']';
}

void PrintList(std::ostream& json, const auto& items) {
  const char* separator = "";
  json << '[';
  // The exchange yields the empty text once and the comma from then on, so no comma leads or
  // trails, and an empty list prints as [].
  for (const auto& item : items) json << std::exchange(separator, ", ") << item;
  json << ']';
}

std::vector<FrameRange> ChosenFrames(const editor::Clip& clip, const Options& options) {
  const int32_t count = clip.FrameCount();
  std::vector<FrameRange> ranges = options.frames;
  // A clip without frames becomes the range 0 to -1, which the check below refuses, since 0 is not
  // below a count of 0.
  if (ranges.empty()) ranges = {{0, count - 1}};
  for (const auto [first, last] : ranges) {
    // A range may run backwards, so either end can be the highest. Both ends belong to it: with
    // 100 frames, 99 is the last that passes.
    if (const int32_t highest = std::max(first, last); highest >= count) {
      throw std::runtime_error("there is no frame " + std::to_string(highest) + ": the clip has " +
                               std::to_string(count));
    }
  }
  // A PNG holds one picture, so only the first frame of the first range is kept. The check has run
  // over all ranges by then, and a bad later one still throws.
  if (options.outputKind == OutputKind::kPng) return {{ranges[0].first, ranges[0].first}};
  return ranges;
}

// "640x320, 320x160 and 160x80"
std::string ListSizes(const std::vector<editor::Size>& sizes) {
  std::string list;
  for (size_t i = 0; i < sizes.size(); ++i) {
    list += (i == 0 ? "" : i + 1 < sizes.size() ? ", " : " and ") + sizes[i].Text();
  }
  return list;
}

// The module gives one code for every frame that it refuses. What vyr-host asks for is the clip's
// pixel format and a frame that the clip has, so only the size or the picture can be at fault.
editor::Frame RenderFrame(editor::Clip& clip, const editor::FrameOrder& order) {
  try {
    return clip.Render(order);
  } catch (const editor::Failure& refusal) {
    const std::vector<editor::Size> sizes = clip.Sizes();
    // A default Size counts as offered, so that a refusal without a chosen size is put down to the
    // picture.
    const bool offered = order.size == editor::Size() || std::ranges::count(sizes, order.size) > 0;
    const std::string reason =
        offered ? "its picture could not be decoded or converted; --verbose shows the plug-in's "
                  "own messages"
                : "the clip offers " + ListSizes(sizes);
    // Reports the same answer code with the reason added. Should Require return, the bare `throw`
    // passes the first failure on, so the function ends with a frame or an exception.
    editor::Require(refusal.answer, refusal.whatFailed + ": " + reason);
    throw;
  }
}

// Answers how many frames it rendered.
int64_t RenderFrames(editor::Clip& clip, const Options& options, const FrameWriter& write) {
  const std::vector<FrameRange> ranges = ChosenFrames(clip, options);
  int64_t total = 0;
  // Both ends count, in either direction: 5 to 3 is three frames.
  for (const auto [first, last] : ranges) total += std::abs(last - first) + 1;

  Progress progress("frames", total);
  const int32_t kind = options.direct ? editor::kDirect : editor::kThroughMaps;
  for (const auto [first, last] : ranges) {
    const int32_t step = first <= last ? 1 : -1;
    // Testing for inequality with one step past the end serves both directions: 5 to 3 stops at 2.
    // A test with `<` would skip every backward range.
    for (int32_t index = first; index != last + step; index += step) {
      // The frame is a temporary that lasts until `write` returns, so a writer must be done with
      // it by then.
      write(*RenderFrame(clip, {.index = index, .size = options.size, .kindB = kind}));
      progress.Advance(1);
    }
  }
  return total;
}

std::string MeasureRate(editor::Clip& clip, const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  // The writer does nothing, so the time holds the rendering but no conversion to a file format
  // and no disk.
  const int64_t frames = RenderFrames(clip, options, [](const OpaqueHostFrame&) {});
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::ostringstream line;
  line << std::fixed << std::setprecision(2) << frames << " frames in " << seconds.count()
       << " s: " << frames / seconds.count() << " frames/s\n";
  return line.str();
}

}  // namespace

std::string Info(const editor::Clip& clip) {
  RequirePicture(clip);
  const FileInformation& file = clip.Information();
  std::ostringstream json;
  // These settings stay with the stream for all that follows: JSON needs the words true and false,
  // and the default of 6 digits would shorten the numbers with fractions.
  json << std::boolalpha << std::setprecision(15);
  json << "{\n  \"width\": " << file.width;
  json << ",\n  \"height\": " << file.height;
  json << ",\n  \"frames\": " << clip.FrameCount();
  json << ",\n  \"time_scale\": " << file.timeScale;
  json << ",\n  \"sample_delta\": " << file.sampleDelta;
  json << ",\n  \"pixel_format\": " << std::quoted(NameOf(clip.PixelFormat()));
  json << ",\n  \"stereo\": " << (file.stereoLayout == HostStereoLayout::kSideBySide);
  PrintList(json << ",\n  \"sizes\": ", clip.Sizes());

  json << ",\n  \"audio\": ";
  if (file.hasAudio) {
    json << "{\"channels\": " << file.audioChannels << ", \"sample_rate\": " << file.audioSampleRate
         << ", \"samples\": " << file.audioSamples << '}';
  } else {
    json << "null";
  }

  const CalibrationResult calibration = clip.Settings().calibration;
  // Any value but 1 prints as false. The list of values follows in either case, so a reader must
  // look at `valid` first.
  json << ",\n  \"calibration\": {\"valid\": " << (calibration.valid == 1);
  PrintList(json << ", \"values\": ", calibration.values);
  json << "}\n}\n";
  return json.str();
}

std::string Frames(editor::Clip& clip, const Options& options) {
  RequirePicture(clip);
  editor::EffectPanel panel(clip);
  // The effect's settings have to be in place before the first frame is rendered, for timing as
  // much as for writing.
  for (const auto& [checkbox, on] : options.checkboxes) panel.Check(checkbox, on);
  for (const auto& [slider, degrees] : options.sliders) panel.Slide(slider, degrees);

  if (options.outputKind == OutputKind::kNone) return MeasureRate(clip, options);
  OutputFile file(options.output);
  RenderFrames(clip, options, MakeFrameWriter(options.outputKind, file, clip));
  file.Commit();
  return {};
}

std::string Audio(editor::Clip& clip, const Options& options) {
  const FileInformation& information = clip.Information();
  if (!information.hasAudio) throw std::runtime_error("the clip has no audio");
  const int64_t remaining = information.audioSamples - options.start;
  // A start at the very end is refused too, as it would leave an empty file.
  if (remaining <= 0) {
    throw std::runtime_error("there is no sample " + std::to_string(options.start) +
                             ": the clip has " + std::to_string(information.audioSamples));
  }
  // Asking for too much is no error: 5000 samples from 47000 on in a clip of 48000 give 1000.
  const int64_t count = std::min(options.count.value_or(remaining), remaining);

  OutputFile file(options.output);
  // The header comes first and states the count, which is why the count is settled before any
  // audio is read.
  WriteWavHeader(file, information.audioChannels, std::lround(information.audioSampleRate), count);
  Progress progress("samples", count);
  // Reading in blocks keeps memory small however long the clip is. The step must be above zero for
  // the loop to end.
  for (int64_t done = 0; done < count; done += options.block) {
    // The last block is cut to what is left: 2500 samples in blocks of 1024 are read as 1024, 1024
    // and 452.
    const uint32_t block = std::min<int64_t>(options.block, count - done);
    WriteWavSamples(file, clip.ReadAudio(options.start + done, block));
    progress.Advance(block);
  }
  file.Commit();
  return {};
}

}  // namespace vyr::host_tool
