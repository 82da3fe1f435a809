/*
 * Turns the words of the command line into an Options value, or throws UsageError with a text for
 * the user. The command is settled first, because an option is looked up by its name together with
 * the command. Each row of the option table carries the function that parses and stores its value,
 * so the loop in ParseOptions knows no option by name. The number, frame list and size parsers
 * return a full value or throw, and what an option needs from the rest of the line is checked
 * after the loop.
 */
#include "tools/vyr_host/options.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/path.h"
#include "platform/text.h"

namespace vyr::host_tool {

const char kUsage[] = R"(usage: vyr-host info   CLIP
       vyr-host frames CLIP [-o OUT] [--frames 5,0,10-19] [--size WxH] [--direct] [SETTINGS]
       vyr-host audio  CLIP -o OUT.wav [--start N] [--count N] [--block N]

SETTINGS: --no-parallax --tilt-correction --roll-correction --lens-mask --no-conversion
          --pan DEG --tilt DEG --roll DEG     (up to 20 each way, as far as the plug-in turns
          the view; the editor's sliders stop at 5)

info prints what the plug-in tells of the clip, as JSON. The eight calibration values place each
eye's optical axis: the left eye's x and y offset, then the right eye's, in nanometres on the
sensor (y up); then the left eye's pan and tilt, then the right eye's, in 1/1000 degree.

The frames go to a .png (the first one), a .y4m or a .raw file; without -o the rate is printed.
A .raw file holds the frames back to back as the plug-in made them: from 8-bit movies YUY2, rows
of 2w bytes; from 10-bit movies v210, rows of 128 x ceil(w/48) bytes; from stills xrgb, rows of
4w bytes, the bottom row first.
--direct renders without the coordinate maps, working the projection out row by row as for a
still. --verbose shows what the plug-in prints.
)";

namespace {

using Text = std::string_view;

// Nothing for a text that is not a number from `least` to `most`.
template <typename Number>
std::optional<Number> ReadNumber(Text text, Number least = 0,
                                 Number most = std::numeric_limits<Number>::max()) {
  // std::from_chars takes a minus sign but no plus sign, so a leading plus is stepped over: "+5"
  // reads as 5.
  Number number = 0;
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data() + text.starts_with('+'), end, number);
  // The whole text must be used up, so "12a" fails, and so does an empty text. The range test is a
  // negated "inside" rather than an "outside", because every comparison with NaN is false: the
  // text "nan" is thus refused as well.
  if (result.ec != std::errc() || result.ptr != end || !(number >= least && number <= most)) {
    return std::nullopt;
  }
  return number;
}

// The form for options that need a value: it throws where ReadNumber answers nothing, so a caller
// holds a number in range.
template <typename Number>
Number ParseNumber(Text text, Number least = 0, Number most = std::numeric_limits<Number>::max()) {
  const std::optional number = ReadNumber(text, least, most);
  if (!number) throw UsageError("'" + std::string(text) + "' is not a number that fits there");
  return *number;
}

// Cuts the list at its commas: "5,0,10-19" gives {5, 5}, {0, 0} and {10, 19}, in the order written
// and with duplicates kept. The last item is the one for which find answers npos, and that ends
// the loop before the wrapped start is used. An empty item, as in "5,," or an empty list, is not a
// number and throws.
std::vector<FrameRange> ParseFrames(Text list) {
  std::vector<FrameRange> ranges;
  for (size_t start = 0, end = 0; end != list.npos; start = end + 1) {
    end = list.find(',', start);
    const Text item = list.substr(start, end - start);
    const size_t dash = item.find('-');
    // Without a dash, substr(0, npos) is the whole item and the range has one frame. "-5" has its
    // dash at 0, which leaves an empty first number, so negative frames are refused.
    const auto first = ReadNumber<int32_t>(item.substr(0, dash));
    const auto last = dash == item.npos ? first : ReadNumber<int32_t>(item.substr(dash + 1));
    if (!first || !last) {
      throw UsageError("'" + std::string(list) +
                       "' is not a list of frames from 0, such as 5,0,10-19");
    }
    ranges.push_back({*first, *last});
  }
  return ranges;
}

// A second x, as in "10x20x30", stays in the text of the height and makes it fail. The x must be a
// small letter.
editor::Size ParseSize(Text text) {
  const size_t cross = text.find('x');
  const auto width = ReadNumber<int32_t>(text.substr(0, cross));
  const auto height =
      cross == text.npos ? std::nullopt : ReadNumber<int32_t>(text.substr(cross + 1));
  if (!width || !height) {
    throw UsageError("'" + std::string(text) + "' is not a size written WxH, such as 1920x960");
  }
  return {*width, *height};
}

// The kind follows from the command and the extension together, whatever the extension's case:
// "A.WAV" suits audio but throws for frames. options.command must therefore be set before this
// runs.
void SetOutput(Options& options, Text path) {
  constexpr struct {
    Command command;
    std::u16string_view extension;
    OutputKind kind;
  } kKinds[] = {{Command::kFrames, u".png", OutputKind::kPng},
                {Command::kFrames, u".y4m", OutputKind::kY4m},
                {Command::kFrames, u".raw", OutputKind::kRaw},
                {Command::kAudio, u".wav", OutputKind::kWav}};
  options.output = platform::ToUtf16(path);
  for (const auto& row : kKinds) {
    if (row.command == options.command &&
        platform::EqualsIgnoringCase(platform::Extension(options.output), row.extension)) {
      options.outputKind = row.kind;
      return;
    }
  }
  throw UsageError("this command cannot write '" + std::string(path) + "'");
}

// The parameter and its new state are template arguments, so each use in the table is a plain
// function that fits Option::apply. A checkbox not named on the command line gets no entry in the
// map.
template <ParameterIndex kCheckbox, bool kOn>
void Check(Options& options, Text) {
  options.checkboxes[kCheckbox] = kOn;
}

template <ParameterIndex kSlider>
void Slide(Options& options, Text degrees) {
  // The module turns the view this far, beyond the editor's sliders, which stop at 5. It would
  // render without a larger angle, and not tell.
  constexpr double kLargestAngle = 20;
  // Both ends are allowed, so -20 and 20 pass while 20.5 throws. A repeated option overwrites the
  // earlier angle.
  options.sliders[kSlider] = ParseNumber(degrees, -kLargestAngle, kLargestAngle);
}

// A row applies to one command; an option shared by two commands needs two rows. Without
// takesValue, apply is handed the option's own name and has to ignore it.
struct Option {
  Text name;
  Command command;
  bool takesValue;
  void (*apply)(Options&, Text value);
};

using enum Command;
// The lambdas capture nothing, which lets them convert to the function pointer in Option. For
// --block, the argument 1u makes the number a uint32_t and also sets its least value, so a block
// of 0 is refused.
constexpr Option kOptions[] = {
    {"-o", kFrames, true, SetOutput},
    {"--frames", kFrames, true, [](Options& o, Text value) { o.frames = ParseFrames(value); }},
    {"--size", kFrames, true, [](Options& o, Text value) { o.size = ParseSize(value); }},
    {"--direct", kFrames, false, [](Options& o, Text) { o.direct = true; }},
    {"--no-parallax", kFrames, false, Check<kParallaxParameter, false>},
    {"--tilt-correction", kFrames, false, Check<kTiltCorrectionParameter, true>},
    {"--roll-correction", kFrames, false, Check<kRollCorrectionParameter, true>},
    {"--lens-mask", kFrames, false, Check<kLensMaskParameter, true>},
    {"--no-conversion", kFrames, false, Check<kNoConversionParameter, true>},
    {"--pan", kFrames, true, Slide<kPanParameter>},
    {"--tilt", kFrames, true, Slide<kTiltParameter>},
    {"--roll", kFrames, true, Slide<kRollParameter>},
    {"-o", kAudio, true, SetOutput},
    {"--start", kAudio, true,
     [](Options& o, Text value) { o.start = ParseNumber<int64_t>(value); }},
    {"--count", kAudio, true,
     [](Options& o, Text value) { o.count = ParseNumber<int64_t>(value); }},
    {"--block", kAudio, true, [](Options& o, Text value) { o.block = ParseNumber(value, 1u); }},
};

// The reference points into the constant table and stays valid. No row belongs to info, so an
// option given with that command throws here.
const Option& FindOption(const std::string& name, Command command) {
  for (const Option& option : kOptions) {
    if (option.name == name && option.command == command) return option;
  }
  throw UsageError("this command has no option '" + name + "'");
}

Command ParseCommand(const std::string& word) {
  if (word == "info") return kInfo;
  if (word == "frames") return kFrames;
  if (word == "audio") return kAudio;
  throw UsageError("there is no command '" + word + "'");
}

}  // namespace

// A request for help wins wherever it stands, even beside wrong words: the untouched Options it
// returns hold kHelp. --verbose is taken out before the rest is read, so it may stand in front of
// the command.
Options ParseOptions(std::span<const std::string> allWords) {
  Options options;
  std::vector words(allWords.begin(), allWords.end());
  if (std::ranges::count(words, "--help") || std::ranges::count(words, "-h")) return options;
  options.verbose = std::erase(words, "--verbose") > 0;
  if (words.empty()) throw UsageError("a command is missing");
  options.command = ParseCommand(words.front());

  // A word that starts with a dash is taken for an option, so a clip called -a.mov has to be given
  // as ./-a.mov.
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    if (word->starts_with('-')) {
      const Option& option = FindOption(*word, options.command);
      // Moving on to the value here keeps the loop from reading it as an option or a clip, so
      // "--pan -5" works. The loop's own step then passes over the value.
      if (option.takesValue && ++word == words.end())
        throw UsageError(std::string(option.name) + " needs a value");
      option.apply(options, *word);
    } else if (options.clip.empty()) {
      options.clip = platform::ToUtf16(*word);
    } else {
      throw UsageError("only one clip can be given");
    }
  }
  if (options.clip.empty()) throw UsageError("the clip is missing");
  // Only audio insists on a file; frames without -o leaves outputKind at kNone.
  if (options.command == kAudio && options.output.empty())
    throw UsageError("audio needs -o OUT.wav");
  return options;
}

}  // namespace vyr::host_tool
