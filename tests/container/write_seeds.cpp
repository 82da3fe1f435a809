// Writes valid inputs for the container's fuzzers into the fixtures folder, where it runs.

#include <stdexcept>

#include "container/stream_info.h"
#include "platform/file.h"
#include "platform/path.h"
#include "tests/container/sample_files.h"

namespace vyr::test {
namespace {

// Makes the folder for this kind below container_seeds, relative to the working directory. A
// failure throws, and since main catches nothing, it ends the program instead of leaving a seed
// out unnoticed.
void Write(std::u16string_view kind, const std::u16string& name, ByteSpan bytes) {
  const std::u16string folder = platform::JoinPath(u"container_seeds", kind);
  if (!platform::CreateFolders(folder) ||
      !platform::WriteWholeFile(platform::JoinPath(folder, name), bytes)) {
    throw std::runtime_error("cannot write a seed");
  }
}

// Stores the raw first sample entry of streams 0 and 1, taken as video and sound. The movie's name
// is kept in the seed's, as in probed_h264.mp4.video.
void WriteEntriesOf(const std::u16string& movie) {
  QnpStreamInfo recording;
  if (!recording.Open({movie})) throw std::runtime_error("cannot open a movie");
  for (const uint32_t stream : {0, 1}) {
    // The property is held in a local so that its bytes outlive the call that writes them.
    const auto entry = recording.GetDescriptor(stream, 0)->GetProperty(PZC_PROP_RAW).value();
    Write(u"entries", movie + (stream == 0 ? u".video" : u".sound"), entry.GetBytes());
  }
}

void WriteSeeds() {
  Write(u"movies", u"mp4", SampleMp4Movie());
  Write(u"movies", u"raw", SampleRawMovie());
  Write(u"exif", u"big_endian", ExifJpeg(SampleTiff(ByteOrder::kBigEndian)));
  Write(u"exif", u"little_endian", ExifJpeg(SampleTiff(ByteOrder::kLittleEndian)));
  // Unlike the entry in the raw movie, this one has no free box between its children.
  Write(u"entries", u"raw",
        RawVideoEntry({CompressedVideoBox(FullExtension()), DisplayInformationBox()}));
  for (const char16_t* movie : {u"probed_h264.mp4", u"probed_hevc.mov", u"probed_interlaced.mov"}) {
    WriteEntriesOf(movie);
  }
}

}  // namespace
}  // namespace vyr::test

int main() { vyr::test::WriteSeeds(); }
