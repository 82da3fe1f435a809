/*
 * Fills a clip description from the first stream of a recording. ConfigureVideoTrack finds the
 * image descriptor, and ReadSampleEntry passes its raw sample entry to the AVC or HEVC reader,
 * which sets bit depth and colour. Size and timing follow once the remaining checks have passed.
 * After a refusal the description may be partly filled.
 */
#include "host/clip/video_track.h"

#include <utility>

#include "container/codec/avc1_entry.h"
#include "container/codec/hvc1_entry.h"

namespace vyr {
namespace {

constexpr int32_t kBaseBitDepth = 8;

ClipColour ToClipColour(const ColourDescription& box) {
  return {box.primaries, box.transfer, box.matrix, box.fullRange};
}

bool ReadAvcEntry(ByteSpan bytes, ClipDescription& clip) {
  const QnpAVC1Entry entry(bytes);
  const auto& configuration = entry.Configuration();
  if (!configuration || configuration->spsCount != 1 || configuration->ppsCount != 1) return false;
  const auto extraBits = entry.GetProperty(PZC_PROP_BIT_DEPTH_LUMA_MINUS8);
  if (!extraBits) return false;
  // The entry stores the depth as an excess over 8, so 2 means 10 bits.
  clip.bitDepth = kBaseBitDepth + static_cast<uint8_t>(extraBits->GetUInt32());
  clip.colour = ToClipColour(entry.Colour().value_or(ColourDescription{}));
  return true;
}

bool ReadHevcEntry(ByteSpan bytes, ClipDescription& clip) {
  const QnpHVC1Entry entry(bytes);
  const auto& configuration = entry.Configuration();
  if (!configuration || configuration->vps.size() != 1 || configuration->sps.size() != 1 ||
      configuration->pps.size() != 1) {
    return false;
  }
  clip.bitDepth = kBaseBitDepth + configuration->bitDepthLumaMinus8;
  // Without this box clip.colour keeps its earlier value, whereas the AVC reader overwrites it
  // with a default ColourDescription.
  if (entry.Nclx()) clip.colour = ToClipColour(*entry.Nclx());
  return true;
}

// Relies on clip.codec, which the caller must set first.
bool ReadSampleEntry(const PzcDescriptor& descriptor, ClipDescription& clip) {
  const auto entry = descriptor.GetProperty(PZC_PROP_RAW);
  if (!entry) return false;
  if (clip.codec == kAvcFormat) return ReadAvcEntry(entry->GetBytes(), clip);
  return clip.codec == kHevcFormat && ReadHevcEntry(entry->GetBytes(), clip);
}

// Only the presence of the first metadata item counts; its content is not read.
bool ReadMakerMetadata(const PzcStreamInfo& recording) {
  return recording.GetMetadata(0) != nullptr;
}

}  // namespace

bool ConfigureVideoTrack(const PzcStreamInfo& recording, ClipDescription& clip) {
  const auto stream = recording.GetMediaStreamInfo(0);
  const auto descriptor = stream ? stream->GetDescriptor(0) : nullptr;
  const auto* image = descriptor ? descriptor->As<PzcImageDescriptor>() : nullptr;
  if (!image) return false;
  clip.codec = image->GetFormat();
  if (!ReadSampleEntry(*descriptor, clip) || !ReadMakerMetadata(recording)) return false;
  // Frame indices are int32_t, so a count above 2147483647 is refused before the cast below.
  if (!std::in_range<int32_t>(stream->GetSampleCount())) return false;

  clip.sourceSize = {static_cast<int32_t>(image->GetWidth()),
                     static_cast<int32_t>(image->GetHeight())};
  clip.frameCount = static_cast<int32_t>(stream->GetSampleCount());
  // Time scale divided by this delta is the frame rate: 60000 / 1001 gives about 59.94.
  clip.sampleDelta = static_cast<int32_t>(stream->GetConstantSampleDelta(0));
  clip.timeScale = static_cast<int32_t>(stream->GetTimeScale());
  return true;
}

}  // namespace vyr
