#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "abi/effect.h"
#include "tools/vyr_host/editor/clip.h"

namespace vyr::host_tool {

extern const char kUsage[];

struct UsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

enum class Command { kHelp, kInfo, kFrames, kAudio };
enum class OutputKind { kNone, kPng, kY4m, kRaw, kWav };

// Both ends belong to it; it may run backwards.
struct FrameRange {
  int32_t first;
  int32_t last;
};

struct Options {
  Command command = Command::kHelp;
  std::u16string clip;
  std::u16string output;
  OutputKind outputKind = OutputKind::kNone;
  bool verbose = false;

  std::vector<FrameRange> frames;  // none: all
  editor::Size size;
  bool direct = false;
  std::map<ParameterIndex, bool> checkboxes;
  std::map<ParameterIndex, double> sliders;

  int64_t start = 0;
  std::optional<int64_t> count;
  uint32_t block = 48000;
};

// Takes the UTF-8 words after the program's name. Throws UsageError.
Options ParseOptions(std::span<const std::string> words);

}  // namespace vyr::host_tool
