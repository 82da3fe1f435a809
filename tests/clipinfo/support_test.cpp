/*
 * Checks which reasons are given for not supporting a clip, and that acceptable clips get none. A
 * row names the options of a draft, a change to it and the expected codes; Check builds the draft,
 * applies the change, opens the result and compares what ReasonsOf collects. The changes are
 * functions made by small helpers and joined with Both, so a row can depart from an accepted clip
 * in one respect. Codes can add up, so several rows expect more than one.
 */
#include <gmock/gmock.h>

#include "tests/clipinfo/clip_test.h"
#include "tests/clips/test_clips.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using clip_maker::ByteWriter;
using testing::ElementsAre;

// CheckSupported is called before the list is created, and its answer must agree with the list:
// supported means that the list is empty.
std::vector<int> ReasonsOf(InformationManager& manager) {
  const bool supported = manager.CheckSupported();
  const auto list = manager.CreateUnsupportReasonList();
  std::vector<int> reasons;
  for (size_t i = 0; i < list->GetCount(); ++i)
    reasons.push_back(static_cast<int>(list->GetReason(i)));
  EXPECT_EQ(supported, reasons.empty());
  // An index past the end is answered with an ordinary code, so a loop has to stop by GetCount and
  // not by the value returned.
  EXPECT_EQ(list->GetReason(list->GetCount()), UnsupportReasonCode::kNotSupported);
  return reasons;
}

// The change may be null when the options say enough. The codes are compared in order, so they
// must be written as the list reports them.
struct Case {
  const char* what;
  const char* options;
  Change change;
  std::vector<int> reasons;
};

class Support : public ClipTest {
 protected:
  void Check(std::initializer_list<Case> cases) {
    for (const Case& row : cases) {
      SCOPED_TRACE(row.what);
      // A new draft for each row keeps one row's change out of the next.
      ClipDraft draft(row.options);
      if (row.change) row.change(draft);
      EXPECT_EQ(ReasonsOf(*Open(draft)), row.reasons);
    }
  }
};

// The second change runs on the result of the first, so it wins where both set the same thing. The
// captures are copies because the function is called after the helper has returned.
Change Both(Change first, Change second) {
  return [=](ClipDraft& clip) {
    first(clip);
    second(clip);
  };
}
Change Camera(CameraModelId camera) {
  return [=](ClipDraft& clip) { clip.SetCamera(camera); };
}
// Replaces the whole tag, so the 79 other elements become 0 and two such changes to one tag do not
// add up.
Change ShortElement(uint16_t tag, size_t index, int value) {
  return [=](ClipDraft& clip) { clip.tags.makerNote.Shorts(tag, ShortTag(80, {{index, value}})); };
}
Change LongElement(uint16_t tag, size_t index, int value) {
  return [=](ClipDraft& clip) { clip.tags.makerNote.Longs(tag, LongTag(8, {{index, value}})); };
}
// Element 1 is the number of words and must be at least 1, or the word in element 2 would not be
// read.
Change RecordingWord(uint32_t word) {
  return [=](ClipDraft& clip) {
    clip.recording[1] = 1;
    clip.recording[2] = word;
  };
}
Change Sound(int count, const char* format, int channels, int bits) {
  return [=](ClipDraft& clip) {
    clip.movie.tracks.insert(clip.movie.tracks.end(), count, PcmTrack(format, channels, bits));
  };
}
// Writes the code into the 'nclx' box of the video track.
Change Transfer(uint8_t code) {
  return [=](ClipDraft& clip) {
    auto& entry = clip.movie.tracks.front().sampleEntry;
    // The entry is searched for the type because the box's offset depends on what comes before it.
    const auto type = std::ranges::search(entry, std::string_view("nclx"));
    // A failed ASSERT leaves this function but not the test, which then goes on with the draft
    // unchanged.
    ASSERT_FALSE(type.empty());
    // After the type come two bytes for the primaries and two for the transfer, both big-endian,
    // so index 3 is the low byte of the transfer code.
    type.end()[3] = code;
  };
}
void Raw(ClipDraft& clip) { clip.SetRaw(); }
void Ghvc(ClipDraft& clip) { clip.SetGhvc(); }

// The box goes behind the finished movie, with the 16-byte identifier first and the named child
// after it. The extra zeros follow the whole box and are not part of it.
Change TrailingBox(const char* firstChild, size_t bytesAfterIt = 0) {
  return [=](ClipDraft& clip) {
    ByteWriter payload;
    payload.U64(0x210F1687914911E4).U64(0x811100242131FCE4).Box(firstChild, ByteWriter().Zeros(8));
    clip.appended.Box("uuid", payload).Zeros(bytesAfterIt);
  };
}

TEST_F(Support, TheClipMakersClipsAreAccepted) {
  for (const TestClip& clip : TestClips()) {
    SCOPED_TRACE(clip.name);
    const auto manager = Open(FixturePath(clip.name));
    EXPECT_TRUE(manager->IsKnownLens());
    // In this one clip camera and lens do not belong together. Its lens is known all the same, so
    // the expectation above holds for it too.
    EXPECT_EQ(ReasonsOf(*manager),
              (clip.name == "unpaired.mp4" ? std::vector{1, 4, 6} : std::vector<int>{}));
  }
}

TEST_F(Support, CameraAndLens) {
  // Only the case of the letters differs from "Vyr Duo Wide", so the lens name has to match
  // exactly.
  const Change unknownLens = [](ClipDraft& clip) {
    clip.tags.makerNote.Text(0x0095, "vyr duo wide");
  };
  // Number 0 alone would make the reader fall back on the model name, as the row "camera known by
  // name alone" shows, so the name must be changed as well.
  const Change unknownCamera = [](ClipDraft& clip) {
    clip.SetCamera(0);
    clip.tags.ifd0.Text(0x0110, "Vyr Nine");
  };
  // A mismatched pair gives 1 and 6, and most pairs add a code for the kind of lens: 4 for
  // compact, 7 for screen, 5 for a wide lens on a compact camera. The trailing space in "Orvel "
  // shows that the make is compared exactly.
  Check({
      {"as made", "", nullptr, {}},
      {"another make", "", [](ClipDraft& clip) { clip.tags.ifd0.Text(0x010F, "Orvel "); }, {1}},
      {"unknown lens", "", unknownLens, {1}},
      {"camera known by name alone", "", Camera(0), {}},
      {"unknown camera: nothing else is examined",
       "",
       Both(unknownCamera, ShortElement(0x0093, 38, 1)),
       {1}},
      {"unknown camera of a still", "--format srgb", unknownCamera, {1, 6}},
      {"compact lens on a wide camera", "--camera studio --lens 2", nullptr, {1, 4, 6}},
      {"screen lens on a wide camera", "--camera studio --lens 3", nullptr, {1, 6, 7}},
      {"single lens on a wide camera", "--camera studio --lens 101", nullptr, {1, 6}},
      {"wide lens on a compact camera", "", Camera(kCompactCamera), {1, 5, 6}},
      {"the same in a still", "--format srgb", Camera(kCompactCamera), {1, 5, 6}},
  });
}

TEST_F(Support, MakerNoteSettings) {
  const auto mode = [](int value) { return ShortElement(0x0001, 57, value); };
  // This camera turns the rule round for one lens: with lens 3 it needs mode 1, which is refused
  // elsewhere, while with lens 2 mode 0 is accepted.
  const Change special = Camera(kReason2Camera);
  // 0x0A000001 is a word of kind 0x0A with bit 0 set. In 0x0AFFFFFF the bit is set too, but 24
  // ones mean that nothing was recorded, so the bit must not be tested before that case is ruled
  // out.
  Check({
      {"mode 3", "", mode(3), {}},
      {"mode not set", "", mode(0xFFFF), {}},
      {"mode 1", "", mode(1), {2}},
      {"mode 1 in a still", "--format srgb", mode(1), {2}},
      {"mode 1 where it is required", "--lens 3", Both(special, mode(1)), {}},
      {"mode 0 where 1 is required", "--lens 3", special, {2}},
      {"mode 0 on that camera's other lens", "--lens 2", special, {}},
      {"0x0093[38]", "", ShortElement(0x0093, 38, 2), {3}},
      {"0x0093[38] in a still", "--format srgb", ShortElement(0x0093, 38, 2), {}},
      {"0x4023[1] is 1", "", LongElement(0x4023, 1, 1), {1}},
      {"0x402B[1] is 1", "--format srgb", LongElement(0x402B, 1, 1), {1}},
      {"0x402B[1] is 2", "", LongElement(0x402B, 1, 2), {}},
      {"recording bit 0", "", RecordingWord(0x0A000001), {1}},
      {"recording bit 0 where it is allowed",
       "",
       Both(Camera(kRawCamera), RecordingWord(0x0A000001)),
       {}},
      {"recording word not set", "", RecordingWord(0x0AFFFFFF), {}},
  });
}

TEST_F(Support, PictureMustBeInTheTables) {
  // Element 19 is the capture rate. The camera is changed with it because the limit comes from
  // that camera's entry.
  const auto captureRate = [](uint32_t rate) {
    return Both(Camera(kRateCamera), [=](ClipDraft& clip) { clip.recording[19] = rate; });
  };
  const Change noAreas = Camera(kCameraWithoutAreas);
  // An area in the tables or a calibration in the file is enough, so noAreas is refused only
  // together with "--calibration none".
  Check({
      {"size not listed", "", Camera(0x00010004), {1}},
      {"size of a still not listed", "--format srgb", Camera(0x00010004), {1}},
      {"time-lapse not listed", "", RecordingWord(0x09000040), {1}},
      {"time-lapse listed", "", Both(Camera(kRawCamera), RecordingWord(0x09000040)), {}},
      {"special movie wins over time-lapse",
       "",
       Both(ShortElement(0x0001, 53, 1), RecordingWord(0x09000040)),
       {}},
      {"rate listed", "", captureRate(60000), {}},
      {"rate too high", "", captureRate(120000), {1}},
      {"no area, but a calibration", "", noAreas, {}},
      {"no area and no calibration", "--calibration none", noAreas, {1}},
      {"still without area, but with a calibration", "--format srgb", noAreas, {}},
      {"still with neither", "--format srgb --calibration none", noAreas, {1}},
  });
}

TEST_F(Support, FileMustBeAsTheCameraLeftIt) {
  // A RAW file may end in one extra box, but its first child must be QXOP and nothing may follow
  // it; eight more bytes are refused. An MP4 may not have the box at all. The RAW compressor must
  // also be the one for the camera's group, so the studio camera needs "OrvelPZM0002".
  Check({
      {"no recorded size", "", [](ClipDraft& clip) { clip.recordsItsSize = false; }, {1}},
      {"MP4 with a trailing box", "", TrailingBox("QXOP"), {1}},
      {"RAW", "", Raw, {}},
      {"RAW with a trailing box", "", Both(Raw, TrailingBox("QXOP")), {}},
      {"RAW with another trailing box", "", Both(Raw, TrailingBox("free")), {1}},
      {"RAW with more than the box", "", Both(Raw, TrailingBox("QXOP", 8)), {1}},
      {"another compressor", "", [](ClipDraft& clip) { clip.compressor = "OrvelMP4_001/1"; }, {1}},
      {"compressor without a version",
       "",
       [](ClipDraft& clip) { clip.compressor = "OrvelMP4_002"; },
       {1}},
      {"second RAW compressor",
       "",
       [](ClipDraft& clip) { clip.SetRaw(kStudioRawCamera, "OrvelPZM0002"); },
       {}},
      {"the other group's compressor",
       "",
       [](ClipDraft& clip) { clip.SetRaw(kStudioRawCamera); },
       {1}},
  });
}

TEST_F(Support, VideoFormat) {
  constexpr uint8_t kUnspecified = 2, kPq = 16, kHlg = 18;
  // Renames the file without touching its contents. It looks at the current name, so in Both it
  // has to come after Raw, which may have changed that name.
  const Change swapExtension = [](ClipDraft& clip) {
    clip.name = clip.name == u"draft.mp4" ? u"draft.pzm" : u"draft.mp4";
  };
  // Where the track leaves the transfer unspecified, a gamma code in element 1 of 0x4032 can stand
  // in for it. HLG and PQ depend on the camera or family, so the same code is refused in one row
  // and accepted in another.
  Check({
      {"unknown transfer", "", Transfer(kUnspecified), {1}},
      {"the maker's curve instead",
       "",
       Both(Transfer(kUnspecified), LongElement(0x4032, 1, 25)),
       {}},
      {"HLG", "", Transfer(kHlg), {1}},
      {"PQ", "", Transfer(kPq), {1}},
      {"HLG from a studio camera", "--camera studio", Transfer(kHlg), {}},
      {"PQ in the second family", "", Both(Ghvc, Transfer(kPq)), {}},
      {"RAW video named as MP4", "", Both(Raw, swapExtension), {1}},
      {"H.264 named as RAW", "", Both(Camera(kRawCamera), swapExtension), {1}},
      {"no video", "", [](ClipDraft& clip) { clip.movie.tracks = {PcmTrack("twos", 2, 16)}; }, {1}},
  });
}

TEST_F(Support, AudioLayout) {
  const char* studio = "--camera studio";
  // The allowed layout depends on the family: stereo for an ordinary MP4, four mono tracks for
  // studio clips and the second family, and either for RAW. In the studio rows the format code is
  // taken from the first track, while the channel count is checked on the later ones too.
  Check({
      {"stereo", "", Sound(1, "twos", 2, 16), {}},
      {"mono", "", Sound(1, "twos", 1, 16), {1}},
      {"little-endian", "", Sound(1, "sowt", 2, 16), {1}},
      {"four tracks", "", Sound(4, "twos", 1, 16), {1}},
      {"studio: four tracks", studio, Sound(4, "twos", 1, 16), {}},
      {"studio: two tracks", studio, Sound(2, "twos", 1, 16), {1}},
      {"studio: stereo PCM", studio, Sound(1, "twos", 2, 16), {1}},
      {"studio: later codes do not count",
       studio,
       Both(Sound(1, "twos", 1, 16), Sound(3, "sowt", 1, 16)),
       {}},
      {"studio: one track differs",
       studio,
       Both(Sound(3, "twos", 1, 16), Sound(1, "twos", 2, 16)),
       {1}},
      {"studio: 24 bits", studio, Sound(4, "ipcm", 1, 24), {1}},
      {"second family: 24 bits", "", Both(Ghvc, Sound(4, "ipcm", 1, 24)), {}},
      {"second family: 16 bits", "", Both(Ghvc, Sound(4, "twos", 1, 16)), {1}},
      {"RAW: stereo", "", Both(Raw, Sound(1, "twos", 2, 16)), {}},
      {"RAW: 24 bits", "", Both(Raw, Sound(4, "in24", 1, 24)), {}},
      {"RAW: the MP4 code for them", "", Both(Raw, Sound(4, "ipcm", 1, 24)), {1}},
  });
}

TEST_F(Support, AFileThatWasNeverSizedHasOneReason) {
  // The path is never written, so Open fails before any size is known. The manager can still be
  // questioned afterwards, and it reports 1 alone, where a still from an unknown camera gets 1 and
  // 6.
  const auto manager = CreateInformationManager(m_folder.PathOf(u"missing.jpg"));
  EXPECT_FALSE(manager->Open());
  EXPECT_FALSE(manager->IsKnownLens());
  EXPECT_THAT(ReasonsOf(*manager), ElementsAre(1));
}

}  // namespace
}  // namespace vyr::test
