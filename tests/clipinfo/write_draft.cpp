// Writes "draft.jpg", "draft.mp4" or "draft.pzm" into the fixtures folder: supported clips of a few
// kilobytes that have some of everything, for a fuzzer to start from.
#include "platform/file.h"
#include "tests/clipinfo/clip_draft.h"
#include "tests/support/paths.h"
#include "tools/clip_maker/file/tracks.h"

namespace vyr::test {
namespace {

ClipDraft FullMovie(bool raw) {
  using clip_maker::ByteWriter;
  ClipDraft draft;
  raw ? draft.SetRaw(kStudioRawCamera, "OrvelPZM0002") : draft.SetGhvc();
  auto& tracks = draft.movie.tracks;
  tracks.insert(tracks.end(), 4, PcmTrack(raw ? "in24" : "ipcm", 1, 24));
  tracks.push_back(clip_maker::TimecodeTrack(2));
  tracks.push_back(TimedMetadataTrack(TimedRecord(32, 7, 0)));
  for (const char* record : {"QXFB", "QXLG", "QXLC", "QXCM", "QXID"}) {
    draft.options.Box(record, ByteWriter().Text(record, 52));
  }
  draft.tags.makerNote.Shorts(0x00A0, ShortTag(20, {{10, 33}}))
      .Shorts(0x4008, ShortTag(3, {{0, 65}}))
      .Longs(0x4018, LongTag(16, {}))
      .Longs(0x4032, LongTag(8, {}));
  return draft;
}

}  // namespace
}  // namespace vyr::test

int main(int argc, char** argv) {
  using namespace vyr;
  if (argc != 2) return 2;
  const std::string_view name = argv[1];
  const test::ClipDraft draft = name.ends_with(".jpg") ? test::ClipDraft("--format srgb")
                                                       : test::FullMovie(name.ends_with(".pzm"));
  return platform::WriteWholeFile(test::FixturePath(name), draft.Write()) ? 0 : 1;
}
