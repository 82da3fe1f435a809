// Writes a RAW movie with a track of every kind into the fixtures folder.
#include "platform/file.h"
#include "tests/clipinfo/clip_draft.h"
#include "tests/support/paths.h"
#include "tools/clip_maker/file/tracks.h"

int main() {
  using namespace vyr;
  test::ClipDraft draft;
  draft.SetRaw(test::kStudioRawCamera, "OrvelPZM0002");
  draft.movie.tracks.push_back(test::PcmTrack("twos", 2, 16));
  draft.movie.tracks.push_back(clip_maker::TimecodeTrack(2));
  draft.movie.tracks.push_back(test::TimedMetadataTrack(test::TimedRecord(32, 7, 0)));
  return platform::WriteWholeFile(test::FixturePath("draft.pzm"), draft.Write()) ? 0 : 1;
}
