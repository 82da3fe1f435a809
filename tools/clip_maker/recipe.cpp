/*
 * Reads options into a Recipe, driven by one table that also yields the usage text. Arguments are
 * taken in pairs; the name selects a row of the table, whose function checks the value and sets
 * the field. A refused value raises BadValue, which ParseRecipe turns into a std::invalid_argument
 * naming the option and what it takes. Options left out keep the defaults of Recipe, and a
 * repeated option overrides the earlier one.
 */
#include "tools/clip_maker/recipe.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vyr::clip_maker {
namespace {

using Text = std::string_view;

// Carries nothing, because the checks that throw it do not know which option they serve.
struct BadValue {};

// Drops empty pieces, so that two blanks in a row separate like one. The pieces are views into the
// text, which must outlive them.
std::vector<Text> Split(Text text, char separator) {
  std::vector<Text> pieces;
  while (!text.empty()) {
    // Without another separator, find gives npos and the minimum is the whole rest.
    const size_t length = std::min(text.find(separator), text.size());
    if (length > 0) pieces.push_back(text.substr(0, length));
    // The last piece may have no separator after it, and removing more than the text holds is
    // undefined.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return pieces;
}

template <typename Number>
Number InRange(Text text, Number lowest, Number highest) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Comparing the stop with the end refuses trailing characters, as in "24x". The range test is
  // negated as a whole so that a NaN, which fails every comparison, is refused too.
  if (error != std::errc{} || stop != end || !(value >= lowest && value <= highest)) {
    throw BadValue{};
  }
  return value;
}

// Names must match exactly, including case. Callers spell out Value, since it cannot be deduced
// from nested braces.
template <typename Value>
Value OneOf(Text text, std::initializer_list<std::pair<Text, Value>> choices) {
  for (const auto& [name, value] : choices) {
    if (name == text) return value;
  }
  throw BadValue{};
}

void SetFormat(Recipe& recipe, Text text) {
  recipe.format = OneOf<Format>(text, {{"h264", Format::kH264},
                                       {"hevc", Format::kHevc},
                                       {"srgb", Format::kSrgbStill},
                                       {"adobergb", Format::kAdobeRgbStill}});
}

void SetAudio(Recipe& recipe, Text text) {
  recipe.audio = OneOf<Audio>(text, {{"none", Audio::kNone},
                                     {"aac", Audio::kAac},
                                     {"twos", Audio::kStereoTwos},
                                     {"twos4", Audio::kMonoTwos},
                                     {"ipcm4", Audio::kMonoIpcm}});
}

void SetCamera(Recipe& recipe, Text text) {
  recipe.camera = OneOf<CameraModelId>(text, {{"one", kCameraOne}, {"studio", kCameraStudio}});
}

void SetLens(Recipe& recipe, Text text) {
  using enum LensType;
  recipe.lensType = OneOf<LensType>(
      text, {{"1", kDualWide}, {"2", kDualCompact}, {"3", kDualScreen}, {"101", kSingle}});
}

void SetCalibration(Recipe& recipe, Text text) {
  recipe.factoryCalibration = OneOf<bool>(text, {{"factory", true}, {"none", false}});
}

void SetRange(Recipe& recipe, Text text) {
  recipe.fullRange = OneOf<bool>(text, {{"video", false}, {"full", true}});
}

void SetSize(Recipe& recipe, Text text) {
  const std::vector<Text> sides = Split(text, 'x');
  if (sides.size() != 2) throw BadValue{};
  recipe.width = InRange(sides[0], 64, kLargestSide);
  recipe.height = InRange(sides[1], 64, kLargestSide);
  // Chroma has half the width, and in 4:2:0 also half the height, so an odd side such as 361 would
  // not divide.
  if (recipe.width % 2 != 0 || recipe.height % 2 != 0) throw BadValue{};
}

EyeError ParseEyeError(Text text) {
  const std::vector<Text> numbers = Split(text, ',');
  // Split drops empty pieces, so "0,,0,0,0" counts as four numbers and is refused. One range of
  // -90 to 90 serves pixels and degrees alike.
  if (numbers.size() != 5) throw BadValue{};
  const auto number = [&](size_t i) { return InRange(numbers[i], -90.0, 90.0); };
  return {number(0), number(1), number(2), number(3), number(4)};
}

struct Option {
  Text name;
  // Printed in the usage and quoted when a value is refused.
  Text values;
  Text help;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*apply)(Recipe&, Text);
};

constexpr Option kOptions[] = {
    {"--format", "h264|hevc|srgb|adobergb", "a movie or a still (h264)", SetFormat},
    {"--size", "WxH", "even numbers (640x360)", SetSize},
    {"--frames", "N", "(24)", [](Recipe& r, Text t) { r.frames = InRange(t, 1, 100000); }},
    {"--key-interval", "N", "(12)", [](Recipe& r, Text t) { r.keyInterval = InRange(t, 1, 1000); }},
    {"--b-frames", "0..8", "(2)", [](Recipe& r, Text t) { r.bFrames = InRange(t, 0, 8); }},
    {"--crf", "1..51", "lower is better (16)",
     [](Recipe& r, Text t) { r.crf = InRange(t, 1, 51); }},
    {"--range", "video|full", "(video)", SetRange},
    {"--audio", "none|aac|twos|twos4|ipcm4", "twos4 needs the studio camera (none)", SetAudio},
    {"--dated", "1904..9999", "version-1 movie headers, dated 1 January (version 0, undated)",
     [](Recipe& r, Text t) { r.datedYear = InRange(t, 1904, 9999); }},
    {"--camera", "one|studio", "(one)", SetCamera},
    {"--lens", "1|2|3|101", "wide, compact, screen or single (1)", SetLens},
    {"--calibration", "factory|none", "what the maker note carries (factory)", SetCalibration},
    {"--calibration-index", "0..63", "of the single lens (0)",
     [](Recipe& r, Text t) { r.calibrationIndex = InRange<uint16_t>(t, 0, 63); }},
    {"--tilt", "DEG", "of the camera, up (0)",
     [](Recipe& r, Text t) { r.tilt = InRange(t, -80.0, 80.0); }},
    {"--roll", "DEG", "of the camera, anticlockwise (0)",
     [](Recipe& r, Text t) { r.roll = InRange(t, -180.0, 180.0); }},
    {"--left-error", "X,Y,PAN,TILT,ROLL", "misalignment in pixels and degrees",
     [](Recipe& r, Text t) { r.left = ParseEyeError(t); }},
    {"--right-error", "X,Y,PAN,TILT,ROLL", "the same for the right eye",
     [](Recipe& r, Text t) { r.right = ParseEyeError(t); }},
    {"--noise", "0..64", "standard deviation in 8-bit codes (0)",
     [](Recipe& r, Text t) { r.noise = InRange(t, 0.0, 64.0); }},
};

}  // namespace

Recipe ParseRecipe(std::span<const std::string_view> arguments) {
  Recipe recipe;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string name(arguments[i]);
    const Option* option = std::ranges::find(kOptions, arguments[i], &Option::name);
    if (option == std::end(kOptions)) throw std::invalid_argument("unknown option " + name);
    try {
      // A name at the very end gets an empty value, which every check refuses, so a lone --crf
      // reports "--crf takes 1..51".
      option->apply(recipe, i + 1 < arguments.size() ? arguments[i + 1] : Text());
    } catch (BadValue) {
      throw std::invalid_argument(name + " takes " + std::string(option->values));
    }
  }
  return recipe;
}

// The temporary vector lives until the inner call returns. A value cannot contain a blank.
Recipe ParseRecipe(std::string_view options) { return ParseRecipe(Split(options, ' ')); }

std::string RecipeUsage() {
  // The resize below cuts as well as pads, so name and values must fit in front of this column.
  // The longest row, --audio, takes 35 characters with its indent.
  constexpr size_t kHelpColumn = 38;
  std::string usage;
  for (const Option& option : kOptions) {
    std::string line = "  ";
    line.append(option.name).append(" ").append(option.values).resize(kHelpColumn, ' ');
    usage.append(line).append(option.help).append("\n");
  }
  return usage;
}

}  // namespace vyr::clip_maker
