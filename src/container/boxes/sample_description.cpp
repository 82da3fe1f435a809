/*
 * Decodes stored sample entries into plain structs and looks up their fields by property id.
 * ReadSampleDescription picks the layout from the track's handler type, not from the entry's own
 * format code. Each reader begins with ReadCommonPart and carries on with the reader it returns,
 * so the order of the reads is the file layout. The GetEntryProperty overloads handle the fields
 * of their own struct and leave other ids to GetCommonProperty.
 */
#include "container/boxes/sample_description.h"

#include "container/codes.h"
#include "container/property_id.h"

namespace vyr {
namespace {

// Answers a reader at the first byte after the common part.
ByteReader ReadCommonPart(ByteSpan bytes, tagPZC_TMSD_T& entry) {
  // With these the common part is 4 + 4 + 6 + 2 = 16 bytes, which is where the returned reader
  // stands.
  constexpr size_t kReserved = 6;
  ByteReader reader(bytes);
  entry.size = reader.U32();
  entry.format = reader.U32();
  entry.dataReferenceIndex = reader.Skip(kReserved).U16();
  return reader;
}

tagPZC_TCSD_T ReadTimecodeEntry(ByteSpan bytes) {
  tagPZC_TCSD_T entry;
  // Four bytes between the common part and the flags are passed over.
  ByteReader reader = ReadCommonPart(bytes, entry).Skip(sizeof(uint32_t));
  entry.flags = reader.U32();
  entry.timeScale = reader.U32();
  entry.frameDuration = reader.U32();
  entry.framesPerSecond = reader.U8();
  return entry;
}

std::optional<PzcVAR> GetCommonProperty(const tagPZC_TMSD_T& entry, uint32_t id) {
  if (id == PZC_PROP_DATA_REFERENCE_INDEX) return PzcVAR(entry.dataReferenceIndex);
  if (id == PZC_PROP_SAMPLE_ENTRY_TYPE) return PzcVAR(entry.format);
  // An empty result means that the entry has no such property, which differs from a property whose
  // value is 0.
  return std::nullopt;
}

std::optional<PzcVAR> GetVersion1Property(const tagPZC_STSD_S& entry, uint32_t id) {
  switch (id) {
    case PZC_PROP_SOUND_SAMPLES_PER_PACKET:
      return PzcVAR(entry.samplesPerPacket);
    case PZC_PROP_SOUND_BYTES_PER_PACKET:
      return PzcVAR(entry.bytesPerPacket);
    case PZC_PROP_SOUND_BYTES_PER_FRAME:
      return PzcVAR(entry.bytesPerFrame);
    case PZC_PROP_SOUND_BYTES_PER_SAMPLE:
      return PzcVAR(entry.bytesPerSample);
    default:
      return GetCommonProperty(entry, id);
  }
}

PzcVAR Widened(ByteSpan text) {
  PzcVAR value;
  // The whole 32-byte field is handed over, length byte included.
  value.SetWideStringFromBytes(text);
  return value;
}

}  // namespace

// The reads add up to kStoredSize: 16 common bytes, 34 up to the frame count, 32 for the name and
// 4 for the last two fields.
tagPZC_STSD_V ReadVisualEntry(ByteSpan bytes) {
  tagPZC_STSD_V entry;
  ByteReader reader = ReadCommonPart(bytes, entry);
  entry.version = reader.U16();
  entry.revision = reader.U16();
  entry.vendor = reader.U32();
  entry.temporalQuality = reader.U32();
  entry.spatialQuality = reader.U32();
  entry.width = reader.U16();
  entry.height = reader.U16();
  entry.horizontalResolution = reader.U32();
  entry.verticalResolution = reader.U32();
  entry.dataSize = reader.U32();
  entry.frameCount = reader.U16();
  reader.CopyTo(entry.compressorName);
  entry.depth = reader.U16();
  entry.colorTableId = reader.U16();
  return entry;
}

tagPZC_STSD_S ReadSoundEntry(ByteSpan bytes) {
  tagPZC_STSD_S entry;
  ByteReader reader = ReadCommonPart(bytes, entry);
  entry.version = reader.U16();
  entry.revision = reader.U16();
  entry.vendor = reader.U32();
  // Later versions are read no further, so their channel count, sample size and rate stay 0; the
  // version itself is kept for callers to check.
  if (entry.version > 1) return entry;
  entry.channelCount = reader.U16();
  entry.sampleSize = reader.U16();
  entry.compressionId = reader.U16();
  entry.packetSize = reader.U16();
  entry.sampleRate = reader.U32();
  // Version 0 ends after 36 bytes; version 1 adds four 32-bit fields, which makes 52.
  if (entry.version == 0) return entry;
  entry.samplesPerPacket = reader.U32();
  entry.bytesPerPacket = reader.U32();
  entry.bytesPerFrame = reader.U32();
  entry.bytesPerSample = reader.U32();
  return entry;
}

tagPZC_SAMPLE_DESCRIPTION ReadSampleDescription(ByteSpan bytes, FourCC handlerType) {
  if (handlerType == kVideoHandler) return ReadVisualEntry(bytes);
  if (handlerType == kSoundHandler) return ReadSoundEntry(bytes);
  if (handlerType == kTimecodeHandler) return ReadTimecodeEntry(bytes);
  // Any other handler type gets only the common fields, so an unknown kind of track still yields a
  // description.
  tagPZC_TMSD_T entry;
  ReadCommonPart(bytes, entry);
  return entry;
}

std::optional<PzcVAR> GetEntryProperty(const tagPZC_TMSD_T& entry, uint32_t id) {
  return GetCommonProperty(entry, id);
}

std::optional<PzcVAR> GetEntryProperty(const tagPZC_STSD_V& entry, uint32_t id) {
  switch (id) {
    case PZC_PROP_VIDEO_WIDTH:
      return PzcVAR(entry.width);
    case PZC_PROP_VIDEO_HEIGHT:
      return PzcVAR(entry.height);
    case PZC_PROP_VIDEO_HRES:
      // Resolutions go out in their stored 16.16 form, so 72 is reported as 72 * 65536 = 4718592.
      return PzcVAR(entry.horizontalResolution);
    case PZC_PROP_VIDEO_VRES:
      return PzcVAR(entry.verticalResolution);
    case PZC_PROP_VIDEO_FRAME_COUNT:
      return PzcVAR(entry.frameCount);
    case PZC_PROP_VIDEO_COMPRESSOR_NAME:
      return Widened(entry.compressorName);
    case PZC_PROP_VIDEO_DEPTH:
      return PzcVAR(entry.depth);
    case PZC_PROP_VIDEO_COLOR_TABLE_ID:
      return PzcVAR(entry.colorTableId);
    default:
      return GetCommonProperty(entry, id);
  }
}

std::optional<PzcVAR> GetEntryProperty(const tagPZC_STSD_S& entry, uint32_t id) {
  switch (id) {
    case PZC_PROP_SOUND_SAMPLE_SIZE:
      return PzcVAR(entry.sampleSize);
    case PZC_PROP_SOUND_PACKET_SIZE:
      return PzcVAR(entry.packetSize);
    case PZC_PROP_SOUND_SAMPLE_RATE:
      return PzcVAR(entry.sampleRate);
    case PZC_PROP_SOUND_CHANNELS:
      return PzcVAR(entry.channelCount);
    case PZC_PROP_SOUND_VERSION:
      return PzcVAR(entry.version);
    default:
      // The packet and frame fields exist in version 1 only. For other versions their ids give
      // nothing rather than a misleading 0.
      return entry.version == 1 ? GetVersion1Property(entry, id) : GetCommonProperty(entry, id);
  }
}

std::optional<PzcVAR> GetEntryProperty(const tagPZC_TCSD_T& entry, uint32_t id) {
  switch (id) {
    case PZC_PROP_TIMECODE_FLAGS:
      return PzcVAR(entry.flags);
    case PZC_PROP_TIMECODE_TIME_SCALE:
      return PzcVAR(entry.timeScale);
    case PZC_PROP_TIMECODE_FRAME_DURATION:
      return PzcVAR(entry.frameDuration);
    case PZC_PROP_TIMECODE_FRAMES:
      return PzcVAR(entry.framesPerSecond);
    default:
      return GetCommonProperty(entry, id);
  }
}

}  // namespace vyr
