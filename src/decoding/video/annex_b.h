// From the form in which a file stores NAL units to the byte stream that decoders take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "container/descriptor.h"

namespace vyr {

enum class VideoCodec { kH264, kHevc };

// The description's parameter sets, each behind a start code. Nothing unless there is exactly one
// of each kind; a sample entry that does not parse gives the start codes alone.
std::optional<std::vector<uint8_t>> ReadParameterSets(const PzcDescriptor& description,
                                                      VideoCodec codec);

struct CodedPicture {
  size_t size = 0;  // up to where the sample's units end
  // It leads an open HEVC group, so a decoder that starts with that group drops it.
  bool needsEarlierGroup = false;
};

// Writes a start code over each unit's 32-bit length; a length of 0 starts padding. Nothing when a
// unit reaches past the sample or no unit starts a picture.
std::optional<CodedPicture> RewriteStartCodes(std::span<uint8_t> sample, VideoCodec codec);

}  // namespace vyr
