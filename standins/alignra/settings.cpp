/*
 * Turns the text of a settings document into a range-checked Settings value. ParseSettings walks
 * the text through NextLine and hands the indented lines of the mapping to ApplyEntry, which finds
 * the name in the kKeys table and writes through that row's member pointer. The helpers work on
 * views into the caller's text and copy none of it. One bad value discards the whole result.
 */
#include "standins/alignra/settings.h"

#include <algorithm>
#include <charconv>

namespace vyr::alignra {
namespace {

struct Key {
  std::string_view name;
  double Settings::*member;
  double lowest;
  double highest;
};

// Both bounds are themselves allowed: the default field of view, 170, equals its highest. A
// setting without a row here is skipped as an unknown key.
constexpr Key kKeys[] = {
    {"field_of_view", &Settings::fieldOfView, 10, 170},
    {"largest_misalignment", &Settings::largestMisalignment, 0.1, 10},
    {"largest_parallax", &Settings::largestParallax, 0, 30},
    {"working_diameter", &Settings::workingDiameter, 100, 8000},
    {"search_diameter", &Settings::searchDiameter, 100, 1000},
    {"corners_across", &Settings::cornersAcross, 4, 100},
    {"least_contrast", &Settings::leastContrast, 0.1, 100},
    {"least_correlation", &Settings::leastCorrelation, 0.5, 1},
    {"expected_tilt", &Settings::expectedTilt, 1e-6, 10},
    {"expected_pan", &Settings::expectedPan, 1e-6, 10},
    {"expected_roll", &Settings::expectedRoll, 1e-6, 10},
    {"expected_offset", &Settings::expectedOffset, 1e-6, 10},
    {"expected_scale", &Settings::expectedScale, 1e-6, 0.1},
    {"agreement_tolerance", &Settings::agreementTolerance, 0.01, 2},
    {"least_yield", &Settings::leastYield, 0, 1},
    {"least_matches", &Settings::leastMatches, 12, 10000},
    {"least_agreement", &Settings::leastAgreement, 0.3, 1},
    {"good_matches", &Settings::goodMatches, 12, 10000},
    {"good_uncertainty", &Settings::goodUncertainty, 0, 1},
};

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  // For blank text the first search finds npos, which the minimum turns into the full length. The
  // second search then finds npos too, and adding 1 wraps it to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Takes the next line off the text, without its comment.
std::string_view NextLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line.substr(0, line.find('#'));
}

bool ApplyEntry(Settings& settings, std::string_view entry) {
  const size_t colon = entry.find(':');
  const Key* key = std::ranges::find(kKeys, Trimmed(entry.substr(0, colon)), &Key::name);
  if (key == std::end(kKeys)) return true;
  const std::string_view text = Trimmed(entry.substr(colon + 1));
  double& value = settings.*key->member;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over after the number, as in "4 px", is refused. So are "nan", which fails both
  // comparisons, and "inf", which exceeds each upper bound. The member may already be overwritten
  // by then, so the caller must drop the settings on false.
  return error == std::errc{} && end == text.data() + text.size() && value >= key->lowest &&
         value <= key->highest;
}

}  // namespace

std::optional<Settings> ParseSettings(std::string_view document) {
  if (Trimmed(NextLine(document)) != "%YAML:1.0") return std::nullopt;
  std::optional<Settings> settings;
  bool inside = false;
  while (!document.empty()) {
    const std::string_view line = NextLine(document);
    if (Trimmed(line).empty()) continue;
    if (line.front() != ' ') {
      inside = Trimmed(line) == "calib:";
      // A second "calib:" starts again from the defaults.
      if (inside) settings.emplace();
    } else if (inside && !ApplyEntry(*settings, line)) {
      return std::nullopt;
    }
  }
  return settings;
}

}  // namespace vyr::alignra
