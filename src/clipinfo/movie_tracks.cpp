/*
 * Walks the streams of a recording and copies what each known kind of track says about itself into
 * the matching record of the clip. ReadMovieTracks picks a reader by handler type, opens the
 * stream as a Track and hands it over; the first failure ends the walk, and what earlier tracks
 * wrote stays in the clip. ReadMediaInfo stores the raw sample entry, which the codec and PCM
 * steps parse afterwards, so it has to run before them. Audio tracks add up in a list, while the
 * other kinds have one record each, which a later track of that kind writes over.
 */
#include "clipinfo/movie_tracks.h"

#include <vector>

#include "clipinfo/code_table.h"
#include "clipinfo/stored_values.h"
#include "container/boxes/box_cursor.h"
#include "container/codec/avc1_entry.h"
#include "container/codec/hvc1_entry.h"
#include "container/codes.h"

namespace vyr {
namespace {

// Marks a chroma format or bit depth that is not known. 0 would not do, as it is a real value for
// both: monochrome, and 8 bits.
constexpr uint8_t kAbsent = 255;

// A stream of the recording, ready to be asked.
struct Track {
  uint32_t index;
  // Either pointer may be null when a Track is made. ReadMovieTracks tests both before it calls a
  // reader, so the methods and the readers use them unchecked.
  std::unique_ptr<PzcDescriptor> description;
  std::unique_ptr<PzcMediaDataHandler> samples;

  // 0 when the description does not answer.
  uint32_t Number(PzcPropertyId id) const {
    return AsNumber(description->GetProperty(id)).value_or(0);
  }

  std::optional<std::vector<uint8_t>> ReadSample(uint64_t number) const {
    // Sized for the largest sample, because the size of the wanted one is known only after the
    // read; the buffer is then cut to it.
    std::vector<uint8_t> bytes(samples->GetMaxSampleSize());
    const std::optional<uint32_t> size = samples->ReadSamples(number, 1, bytes);
    if (!size) return std::nullopt;
    bytes.resize(*size);
    return bytes;
  }
};

void Store(ByteSpan bytes, HeapBuffer& buffer) {
  buffer.Assign(bytes.empty() ? nullptr : bytes.data(), bytes.size());
}

void ReadMediaInfo(const Track& track, BasicMediaInfo& info) {
  // A description without raw bytes gives an empty span, which replaces whatever an earlier track
  // stored. The span may come from a temporary, so it is used within this one statement.
  Store(track.description->GetProperty(PZC_PROP_RAW).value_or(PzcVAR()).GetBytes(),
        info.entryBytes);
  info.trackIndex = static_cast<int32_t>(track.index);
  info.formatCode = track.Number(PZC_PROP_SAMPLE_ENTRY_TYPE);
  info.timeScale = track.samples->GetTimeScale();
  // Taken from the first sample alone, so a track whose samples differ in length does not show it
  // here.
  info.sampleDelta = static_cast<uint32_t>(track.samples->GetSampleDuration(0));
  info.sampleCount = static_cast<uint32_t>(track.samples->GetSampleCount());
}

void StoreColor(const ColourDescription& color, BasicVideoInfo& video) {
  video.hasColorDescription = true;
  video.colorPrimaries = color.primaries;
  video.transferCharacteristics = color.transfer;
  video.matrixCoefficients = color.matrix;
  video.fullRange = color.fullRange;
}

void ReadHevcEntry(BasicVideoInfo& video) {
  const QnpHVC1Entry entry(video.entryBytes.Bytes());
  if (entry.Nclx()) StoreColor(*entry.Nclx(), video);
  const auto& configuration = entry.Configuration();
  // Without a configuration the fields keep what ReadVideoTrack prepared: kAbsent for the two
  // numbers and empty parameter sets.
  if (!configuration) return;
  video.chromaFormat = configuration->chromaFormat;
  video.lumaBitDepthMinus8 = configuration->bitDepthLumaMinus8;
  // A list may be empty, so front() needs the test. Only the first set of each kind is kept.
  if (!configuration->vps.empty()) Store(configuration->vps.front(), video.vpsBytes);
  if (!configuration->sps.empty()) Store(configuration->sps.front(), video.spsBytes);
  if (!configuration->pps.empty()) Store(configuration->pps.front(), video.ppsBytes);
}

void ReadAvcEntry(BasicVideoInfo& video) {
  const QnpAVC1Entry entry(video.entryBytes.Bytes());
  // Unlike in the HEVC case, an entry without colour data stores the default description, so
  // hasColorDescription is set for every AVC track.
  StoreColor(entry.Colour().value_or(ColourDescription()), video);
  video.chromaFormat = AsNumber(entry.GetProperty(PZC_PROP_CHROMA_FORMAT)).value_or(kAbsent);
  video.lumaBitDepthMinus8 =
      AsNumber(entry.GetProperty(PZC_PROP_BIT_DEPTH_LUMA_MINUS8)).value_or(kAbsent);
  if (const auto& configuration = entry.Configuration()) {
    Store(configuration->sps, video.spsBytes);
    Store(configuration->pps, video.ppsBytes);
  }
}

// The codec parameter counts only when 'CMP1' is the entry's first child and goes on beyond it.
void ReadRawEntry(BasicVideoInfo& video) {
  constexpr size_t kFirstChildOffset = 90;
  // Counted from the child's first byte, its header included.
  constexpr size_t kParameterOffset = 12;
  constexpr size_t kParameterEnd = kParameterOffset + sizeof(uint16_t);

  ByteReader child = ByteReader(video.entryBytes.Bytes()).Skip(kFirstChildOffset);
  const uint32_t size = child.U32();
  const FourCC type = child.U32();
  // Size and type have taken the reader 8 bytes into the child, so 12 - 8 = 4 more are skipped to
  // reach the parameter.
  const uint16_t parameter = child.Skip(kParameterOffset - kBoxHeaderSize).U16();
  // The parameter ends at byte 14 of the child, so a child of exactly 14 bytes is refused and one
  // of 15 is accepted, provided that the entry's own bytes go on as well.
  if (type == BoxCode("CMP1") && size > kParameterEnd && child.Remaining() > 0) {
    video.rawCodecParameter = parameter;
  }
}

bool ReadVideoTrack(const Track& track, ClipContents& clip) {
  const auto* image = track.description->As<PzcImageDescriptor>();
  const FourCC format = track.Number(PZC_PROP_SAMPLE_ENTRY_TYPE);
  // Both tests come before anything is written, so a refused track leaves the video record as it
  // was.
  if (!image || (format != kHevcFormat && format != kAvcFormat && format != kRawVideoFormat)) {
    return false;
  }

  BasicVideoInfo& video = clip.video;
  ReadMediaInfo(track, video);
  video.width = image->GetWidth();
  video.height = image->GetHeight();
  video.cameraModelId = clip.file.cameraModelId;
  video.lensType = clip.file.lensType;

  // An earlier video track may have left its own here.
  video.chromaFormat = video.lumaBitDepthMinus8 = kAbsent;
  video.vpsBytes = video.spsBytes = video.ppsBytes = HeapBuffer();
  if (format == kHevcFormat) ReadHevcEntry(video);
  if (format == kAvcFormat) ReadAvcEntry(video);
  if (format == kRawVideoFormat) ReadRawEntry(video);
  return true;
}

void ReadPcmConfig(BasicAudioInfo& audio) {
  constexpr size_t kFirstChildOffset = 36;
  constexpr size_t kPcmConfigSize = kFullBoxHeaderSize + 2;

  PzcBoxCursor children(audio.entryBytes.Bytes(), kFirstChildOffset);
  while (const auto box = children.Find(BoxCode("pcmC"))) {
    // A box of another size is passed over and the search goes on, so the first 'pcmC' of the
    // right size counts. If there is none, the track is still accepted, without a PCM
    // configuration.
    if (box->bytes.size() != kPcmConfigSize) continue;
    ByteReader fields = box->From(kFullBoxHeaderSize);
    audio.hasPcmConfig = true;
    audio.pcmFormatFlags = fields.U8();
    audio.pcmSampleSize = fields.U8();
    return;
  }
}

bool ReadAudioTrack(const Track& track, ClipContents& clip) {
  const auto* sound = track.description->As<PzcSoundDescriptor>();
  if (!sound) return false;

  // The record joins the list before it is judged, so a refused track stays in it; the false
  // result is what stops the walk.
  BasicAudioInfo& audio = clip.audioTracks.emplace_back();
  ReadMediaInfo(track, audio);
  audio.sampleRate = sound->GetSampleRate().numerator;
  audio.channelCount = static_cast<uint16_t>(sound->GetChannelCount());
  audio.bitsPerSample = static_cast<uint16_t>(sound->GetSampleSize());
  const bool accepted = (audio.channelCount == 1 || audio.channelCount == 2) &&
                        (audio.bitsPerSample == 16 || audio.bitsPerSample == 24) &&
                        audio.sampleRate == kCameraSampleRate;
  if (accepted) ReadPcmConfig(audio);
  return accepted;
}

bool ReadTimecodeTrack(const Track& track, ClipContents& clip) {
  if (!track.description->As<PzcTimecodeDescriptor>()) return false;

  BasicTimecodeInfo& timecode = clip.timecode;
  ReadMediaInfo(track, timecode);
  timecode.timecodeFlags = track.Number(PZC_PROP_TIMECODE_FLAGS);
  timecode.timecodeTimeScale = track.Number(PZC_PROP_TIMECODE_TIME_SCALE);
  timecode.frameDuration = track.Number(PZC_PROP_TIMECODE_FRAME_DURATION);
  timecode.framesPerSecond = static_cast<uint8_t>(track.Number(PZC_PROP_TIMECODE_FRAMES));

  const auto frameNumberAt = [&](uint64_t number) {
    // Starts as zeros, so a sample that cannot be read gives four zero bytes and does not fail the
    // track.
    std::array<uint8_t, 4> stored{};
    if (const auto sample = track.ReadSample(number)) ByteReader(*sample).CopyTo(stored);
    return stored;
  };
  timecode.firstTimecode = frameNumberAt(0);
  // Samples are numbered from 0: the last of 300 is number 299. A track of one sample has the same
  // timecode in both fields.
  timecode.lastTimecode = frameNumberAt(track.samples->GetSampleCount() - 1);
  return true;
}

// A timed-metadata sample is a run of records: little-endian size, kind, and the kind's fields.
void ReadTimedRecord(ByteSpan sample, BasicVideoInfo& video) {
  constexpr uint32_t kWantedKind = 0x04000007;
  constexpr size_t kWantedOffset = 29;

  while (true) {
    ByteReader header(sample, ByteOrder::kLittleEndian);
    const uint32_t size = header.U32();
    // A size of 0 would keep the loop in place for ever, and one beyond the remaining bytes would
    // take subspan past the end. The normal end comes here too: with nothing left, any size is
    // either 0 or too large.
    if (size == 0 || size > sample.size()) return;
    // The size is tested first, so the copy below stays inside this record and does not run into
    // the next one.
    if (size >= kWantedOffset + video.timedRecordBytes.size() && header.U32() == kWantedKind) {
      video.hasTimedRecordBytes = true;
      ByteReader(sample).Skip(kWantedOffset).CopyTo(video.timedRecordBytes);
      return;
    }
    // The size counts from the record's own first byte, so it is also the distance to the next:
    // after a record of 40 bytes the next starts at byte 40.
    sample = sample.subspan(size);
  }
}

bool ReadTimedMetadataTrack(const Track& track, ClipContents& clip) {
  ReadMediaInfo(track, clip.timedMetadata);
  // The first sample must be readable in any movie with such a track, though only a studio model's
  // RAW movie has it searched.
  const auto sample = track.ReadSample(0);
  if (!sample) return false;
  if (clip.file.fileKind == MediaFileKind::kPzm && IsStudioModel(clip.file.cameraModelId)) {
    ReadTimedRecord(*sample, clip.video);
  }
  return true;
}

using TrackReader = bool (*)(const Track&, ClipContents&);

// A kind of track that gets a row here can also fail the whole movie, as ReadMovieTracks stops at
// the first reader that returns false.
constexpr CodeRow<TrackReader> kTrackReaders[] = {
    {kVideoHandler, ReadVideoTrack},
    {kSoundHandler, ReadAudioTrack},
    {kTimecodeHandler, ReadTimecodeTrack},
    {kMetadataHandler, ReadTimedMetadataTrack},
};

}  // namespace

bool ReadMovieTracks(const PzcStreamInfo& recording, ClipContents& clip) {
  for (uint32_t i = 0; i < recording.GetStreamCount(); ++i) {
    const auto read = LookUpCode(kTrackReaders, recording.GetStreamHandlerType(i));
    // Stands before the stream is opened, so a stream of an unknown kind does no harm even if it
    // could not be opened.
    if (!read) continue;
    const Track track = {i, recording.GetDescriptor(i, 0), recording.GetMediaDataHandler(i, false)};
    if (!track.description || !track.samples || !(*read)(track, clip)) return false;
  }
  return true;
}

}  // namespace vyr
