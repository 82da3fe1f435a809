// WAV files of 32-bit float samples.
#pragma once

#include <cstdint>

#include "tools/vyr_host/editor/clip.h"
#include "tools/vyr_host/output/output_file.h"

namespace vyr::host_tool {

// `samples` counts those of one channel. Throws when a WAV file cannot hold so many.
void WriteWavHeader(OutputFile& file, uint16_t channels, uint32_t sampleRate, int64_t samples);

void WriteWavSamples(OutputFile& file, const editor::AudioChannels& channels);

}  // namespace vyr::host_tool
