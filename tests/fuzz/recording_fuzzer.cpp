// Opens the input as a recording and asks everything that it answers. An input of odd length is
// both files of a split recording.

#include <cstdlib>
#include <vector>

#include "container/stream_info.h"
#include "tests/support/environment.h"

namespace vyr::test {
namespace {

// These two limits bound the time spent on one input, however many streams and records it claims
// to have.
constexpr uint32_t kMostStreams = 6;
constexpr uint64_t kMostRecords = 40;

// The ids of each family start here and run for at most so many.
constexpr uint32_t kIdsPerFamily = 0x42;
constexpr uint32_t kDescriptorFamilies[] = {
    PZC_PROP_RAW,        PZC_PROP_SOUND_SAMPLE_SIZE, PZC_PROP_VIDEO_WIDTH,
    PZC_PROP_PZAW_ENTRY, PZC_PROP_KEYFRAME_INTERVAL, PZC_PROP_TIMECODE_FLAGS};
constexpr uint32_t kMetadataFamilies[] = {PZC_PROP_RAW, 0x0100, PZC_META_THMB_WIDTH,
                                          PZC_META_QXFB_TEXT1};

// Aborts by itself, so the checks also hold in builds where assert is compiled out.
void Require(bool promise) {
  if (!promise) std::abort();
}

// The answers are dropped; asking must merely not crash, also for ids that the source does not
// know.
void AskProperties(const auto& source, std::span<const uint32_t> families, FourCC tag) {
  for (const uint32_t first : families) {
    for (uint32_t id = first; id < first + kIdsPerFamily; ++id) {
      source.GetProperty(id);
      source.GetProperty(id, tag, 1);
    }
  }
}

void AskDescriptor(const PzcDescriptor& descriptor) {
  AskProperties(descriptor, kDescriptorFamilies, BoxCode("CMP1"));
  if (const auto* image = descriptor.As<PzcImageDescriptor>()) image->GetDepth();
  if (const auto* sound = descriptor.As<PzcSoundDescriptor>()) {
    sound->GetBytesPerFrame();
    sound->GetBytesPerSecond();
  }
}

void ReadStream(PzcMediaDataHandler& reader, size_t fileSize) {
  const PzcMediaStreamInfo& stream = reader.GetMediaStreamInfo();
  // Has to come before the buffer is allocated, or a few bytes that claim a huge sample could
  // demand as much memory.
  Require(stream.GetMaxSampleSize() <= fileSize);
  // A split recording may have records in both files, so the limit grows with the file count.
  Require(stream.GetSampleRecordCount() <= fileSize * stream.GetFileCount());
  stream.GetConstantSampleDelta(0);
  stream.GetTotalSampleBytes();

  std::vector<uint8_t> buffer(stream.GetMaxSampleSize());
  const uint64_t count = stream.GetSampleRecordCount();
  // Spreads at most 40 probes over the stream: 1000 records give a step of 26 and 39 probes, fewer
  // than 40 records a step of 1.
  for (uint64_t i = 0; i < count; i += count / kMostRecords + 1) {
    const PzcSampleRecord record = stream.GetSampleByIndex(i).value();
    Require(record.recordIndex == i);
    // An empty record has no sample of its own whose number could lead back to it.
    if (record.sampleCount > 0) Require(stream.GetSampleByNumber(record.firstSample) == record);
    stream.GetSampleByTime(static_cast<int32_t>(record.compositionTime));
    // A failed read counts as 0 bytes and is accepted, since a damaged input may point anywhere.
    Require(reader.ReadSample(i, buffer).value_or(0) <= record.size);
    // Starts one sample late, so it can begin inside a record or run past the last one.
    reader.ReadSamples(record.firstSample + 1, 3, buffer);
  }
  // The first index past the end must give nothing; in an empty stream that is index 0.
  Require(!stream.GetSampleByIndex(count));
}

void AskRecording(const PzcLocationList& files, size_t fileSize) {
  QnpStreamInfo recording;
  // Being refused is a normal outcome for most inputs, not a failure.
  if (!recording.Open(files)) return;
  const uint32_t lastFile = recording.GetLastFileIndex();
  recording.FindUuidBox(false, lastFile, PzcVAR(kMakerUuid));
  recording.GetStreamLocation(lastFile);
  if (const auto metadata = recording.GetMetadata(lastFile)) {
    AskProperties(*metadata, kMetadataFamilies, BoxCode("QMT2"));
  }
  for (uint32_t stream = 0; stream < std::min(recording.GetStreamCount(), kMostStreams); ++stream) {
    if (const auto descriptor = recording.GetDescriptor(stream, lastFile)) {
      AskDescriptor(*descriptor);
    }
    // Even and odd streams take different values of the flag, so a recording with two streams
    // tries both.
    ReadStream(*recording.GetMediaDataHandler(stream, stream % 2 == 0), fileSize);
  }
}

}  // namespace
}  // namespace vyr::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made once per process; each input is then written under the same name.
  static const vyr::test::ScratchFolder folder;
  const std::u16string path = folder.Write(u"input.mp4", {data, size});
  // The length makes the choice, so no input byte is spent on it: 1001 bytes are opened as two
  // files with the same content.
  if (size % 2 == 0) {
    vyr::test::AskRecording({path}, size);
  } else {
    vyr::test::AskRecording({path, path}, size);
  }
  return 0;
}
