#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "clipinfo/clip_records.h"

namespace vyr {

// How a clip was recorded, in the survey's words. An empty text is left out of the message.
struct ClipCharacteristics {
  std::string cameraName;
  std::string lensName;
  std::string cameraSerialNumber;
  std::string lensSerialNumber;
  std::string hasLensMeta;
  std::string videoSize;
  int64_t videoTime = 0;  // Whole seconds; 1 for a still.
  std::string videoFps;
  std::string videoCodec;
  std::string videoColorSampling;
  std::string videoBitDepth;
  std::string videoRange;
  std::string qlogType;
  std::string hdrType;
  std::string audioType;
  std::string audioHz;
  std::string audioBits;
  std::string audioChannels;
  std::string otherConvertedJpeg;
  std::string exifSoftware;
  std::string shootingType;
  std::string vrClearMode;
};

// What the clip object made of the file.
enum class SurveyClipKind { kMovie, kMovieWithAudio, kStill };

// What a clip's information manager has read.
struct ClipFacts {
  BasicFileInfo file;
  BasicVideoInfo video;
  size_t audioTrackCount = 0;
  BasicAudioInfo firstAudio;
  BasicStillInfo still;
};

ClipCharacteristics DescribeClip(const ClipFacts& facts, SurveyClipKind kind);

// "23.976fps" and the like; empty for a rate that the survey has no name for.
std::string_view GetFrameRateName(uint32_t timeScale, uint32_t sampleDelta);

}  // namespace vyr
