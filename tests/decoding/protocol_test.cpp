// What the module says to a decoder library, and how it bears one that misbehaves.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <numeric>
#include <random>

#include "decoding/video/mc_codecs.h"
#include "foundation/host_environment.h"
#include "platform/library.h"
#include "platform/path.h"
#include "tests/decoding/movie.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::pair<uint32_t, uint32_t>>;  // value and control id
using Clock = std::chrono::steady_clock;

// The status of a finished picture; kMCStatusDamaged is added to it where the picture should come
// out flagged.
constexpr uint32_t kReady = 0x200000;
constexpr uint32_t kBusy = 1;  // neither picture bit

// The object that the "demo_" libraries hand out while this one lives.
struct ScriptedDecoder : MCDecoderObject {
  // The lambdas capture nothing and find their state through `self`, which Of casts back to the
  // derived type.
  ScriptedDecoder() : MCDecoderObject() {
    push = [](MCDecoderObject* self, const uint8_t* bytes, uint32_t count) {
      return Of(self).onPush({bytes, count});
    };
    // Each call is noted before it is answered, so refused ones are in `calls` too. The picture
    // information is handed over as a pointer to `info`, not as a copy.
    control = [](MCDecoderObject* self, uint32_t value, MCControl id, void* data, uint32_t) {
      Of(self).calls.emplace_back(value, static_cast<uint32_t>(id));
      if (id == MCControl::kGetPictureInfo) *static_cast<void**>(data) = &Of(self).info;
      return Of(self).answers[id];
    };
    done = [](MCDecoderObject* self, int32_t) { return Of(self).ending += "done ", 0u; };
    // Nothing is released here, as the test owns the object. The same one can therefore be handed
    // out again to the next decoder.
    free = [](MCDecoderObject* self) { Of(self).ending += "free"; };
    Install(this);
  }
  // Without this the libraries would go on handing out a pointer to a dead object.
  ~ScriptedDecoder() { Install(nullptr); }

  static ScriptedDecoder& Of(MCDecoderObject* self) { return *static_cast<ScriptedDecoder*>(self); }

  // The pointer is a static of each library, so both have to be told, and it replaces whatever
  // object was installed before.
  static void Install(MCDecoderObject* object) {
    for (const auto* name : {u"demo_dec_avc.dll", u"demo_dec_hevc.dll"}) {
      const auto library = platform::Library::Load(platform::JoinPath(DoublePath("decoder"), name));
      library.value().Find<void (*)(MCDecoderObject*)>("SetDecoderObject")(object);
    }
  }

  std::function<uint32_t(std::span<const uint8_t>)> onPush = [](auto bytes) {
    return bytes.size();
  };
  std::map<MCControl, uint32_t> answers;  // 0 unless listed
  // The size of the uneven fixtures, so the scripted picture fits the movie until a test changes
  // it.
  MCPictureInfo info{.width = 200, .height = 120};
  Calls calls;
  std::string ending;
};

// The package's own library behind an object that says it is busy for a while after each feed, as
// a library that decodes on threads of its own may. Handed out by the "demo_" libraries while it
// lives.
class LaggingDecoder : public MCDecoderObject {
 public:
  static constexpr Clock::duration kNever = Clock::duration::max();

  LaggingDecoder(const VideoFixture& fixture, Clock::duration lagAfterFeed)
      : MCDecoderObject(),
        lag(lagAfterFeed),
        m_hevc(std::string_view(fixture.name).starts_with("hevc")) {
    // The lag counts from the end of the inner push. kNever needs a case of its own because adding
    // the longest duration to the present time would overflow.
    push = [](MCDecoderObject* self, const uint8_t* bytes, uint32_t count) {
      LaggingDecoder& decoder = Of(self);
      const uint32_t taken = decoder.Inner()->push(decoder.Inner(), bytes, count);
      decoder.m_busyUntil =
          decoder.lag == kNever ? Clock::time_point::max() : Clock::now() + decoder.lag;
      return taken;
    };
    // Only the status question is answered here while busy; every other request reaches the real
    // library at once.
    control = [](MCDecoderObject* self, uint32_t value, MCControl id, void* data, uint32_t size) {
      LaggingDecoder& decoder = Of(self);
      if (id == MCControl::kGetStatus && Clock::now() < decoder.m_busyUntil) return kBusy;
      return decoder.Inner()->control(decoder.Inner(), value, id, data, size);
    };
    done = [](MCDecoderObject* self, int32_t abort) {
      return Of(self).Inner()->done(Of(self).Inner(), abort);
    };
    // Clearing m_inner first makes a second call harmless and lets the next use create a new
    // object.
    free = [](MCDecoderObject* self) {
      MCDecoderObject* inner = std::exchange(Of(self).m_inner, nullptr);
      if (inner) inner->free(inner);
    };
    ScriptedDecoder::Install(this);
  }
  // The object is withdrawn before its inner one goes. `free` is the member set above, not the C
  // function, and does nothing if the module has already freed the inner object.
  ~LaggingDecoder() {
    ScriptedDecoder::Install(nullptr);
    free(this);
  }

  // How long the status stays busy after each feed, drains included.
  Clock::duration lag;

 private:
  static LaggingDecoder& Of(MCDecoderObject* self) { return *static_cast<LaggingDecoder*>(self); }

  // A new object of the package's library for each object that the module makes and frees.
  MCDecoderObject* Inner() {
    if (m_inner) return m_inner;
    const auto library = platform::Library::Load(
        platform::JoinPath(LibraryFolder(), m_hevc ? u"mc_dec_hevc.dll" : u"mc_dec_avc.dll"));
    if (m_hevc) {
      const MCHevcSettings settings;
      m_inner =
          library.value().Find<CreateDecoderHEVCFunction*>("createDecoderHEVC")(0, 0, &settings);
    } else {
      const MCAvcSettings settings;
      m_inner =
          library.value().Find<CreateDecoderAVCFunction*>("createDecoderAVC")(&settings, 0, 0);
    }
    if (!m_inner) throw std::runtime_error("the package's decoder library made no object");
    return m_inner;
  }

  bool m_hevc;
  MCDecoderObject* m_inner = nullptr;
  // Starts at the clock's epoch, so the status is not held back before the first feed.
  Clock::time_point m_busyUntil;
};

class Protocol : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A failed load is tried again, and the first library that loads stays.
    ASSERT_FALSE(LoadAVCDecoderLibrary(ScratchFolder().Path()));
    // From here on the decoders talk to the doubles, even though Player passes the folder of the
    // real libraries to Init.
    ASSERT_TRUE(LoadAVCDecoderLibrary(DoublePath("decoder")));
    ASSERT_TRUE(LoadHEVCDecoderLibrary(DoublePath("decoder")));
  }

  // Made anew for each test, so calls, answers and ending start out empty.
  ScriptedDecoder m_library;
};

TEST_F(Protocol, SetsUpEachCodecInItsOwnOrder) {
  CMCH264Decoder h264;
  EXPECT_FALSE(h264.SetMode(1));
  ASSERT_TRUE(h264.Open(true, 5));
  // The comparison covers order and number, so an extra call fails as well. The thread count given
  // to Open appears under 0x101B5: 5 here and 3 for HEVC below.
  EXPECT_EQ(m_library.calls, (Calls{{0, 0x10000},
                                    {0x400210, 0x10002},
                                    {1, 0x101B7},
                                    {5, 0x101B5},
                                    {1, 0x10085},
                                    {0, 0x1008D},
                                    {0, 0x1008A},
                                    {0, 0x10089},
                                    {0, 0x10302},
                                    {0, 0x101B3},
                                    {0, 0x10001}}));

  CMCH265Decoder hevc;
  m_library.answers[MCControl::kHevcSetUp] = 1;
  ASSERT_TRUE(hevc.Open(true, 0));
  EXPECT_TRUE(hevc.SetMode(2));
  EXPECT_FALSE(hevc.SetMode(3));
  // The list below then holds only the second Open, which comes after SetMode(2), and the Flush.
  m_library.calls.clear();
  ASSERT_TRUE(hevc.Open(true, 3));
  hevc.Flush();
  EXPECT_EQ(m_library.calls, (Calls{{2, 0x200001},
                                    {0, 0x10000},
                                    {16, 0x10002},
                                    {2, 0x10001},
                                    {0xFFFFFFFF, 0x101B7},
                                    {1, 0x10085},
                                    {3, 0x101B5},
                                    {0, 0x1008A},
                                    {0, 0x10010},
                                    {0, 0x10000}}));
}

TEST_F(Protocol, LeavesTheThreadCountOfLargePicturesToTheLibrary) {
  for (const auto& [name, threads] :
       {std::pair{"h264_large", 0u}, {kH264Uneven.name, std::min(GetWorkerCount(), 16u)}}) {
    // Both movies share m_library, so what the first one left behind has to go.
    m_library.calls.clear();
    m_library.ending.clear();
    Movie movie(name);
    // The player is a temporary and is gone at the end of this statement, so `ending` is complete
    // when it is checked. No picture is expected, as the status stays 0.
    Player(movie).Show(0);
    // For the small movie, 8 workers give 8 threads and 32 give 16.
    EXPECT_EQ(std::ranges::count(m_library.calls, std::pair{threads, 0x101B5u}), 1) << name;
    EXPECT_EQ(m_library.ending, "done free");
  }
}

TEST_F(Protocol, AMisbehavingLibraryEndsInAFailure) {
  using Library = ScriptedDecoder;
  using enum MCControl;
  struct Fault {
    const char* name;
    void (*arrange)(Library&);
  };
  constexpr Fault kFaults[] = {
      {"no object", [](Library&) { Library::Install(nullptr); }},
      {"set-up refused", [](Library& l) { l.answers[kOption08A] = 1; }},
      {"never a picture", [](Library& l) { l.answers[kGetStatus] = 0; }},
      {"status never clears", [](Library& l) { l.answers[kGetStatus] = 1; }},
      {"no information", [](Library& l) { l.answers[kGetPictureInfo] = 1; }},
      {"copy fails", [](Library& l) { l.answers[kCopyPicture] = 1; }},
      {"picture too large", [](Library& l) { l.info.height = 122; }},
      {"negative size",
       [](Library& l) {
         // The product of the two is 24000, the same as for the right size, so a check of the area
         // alone would let this pass.
         l.info = {-200, -120};
       }},
      {"takes too much", [](Library& l) { l.onPush = [](auto in) { return in.size() + 1; }; }},
      {"takes nothing",
       [](Library& l) {
         // With no picture ever ready the module has to go on feeding, and each push then takes
         // nothing.
         l.answers[kGetStatus] = 0;
         l.onPush = [](auto) { return 0; };
       }},
      {"drains for ever", [](Library& l) {
         // Input is taken whole, but an empty push also claims one byte. A drain that waits for a
         // 0 would never end.
         l.answers[kGetStatus] = 0;
         l.onPush = [](auto in) { return std::max<size_t>(in.size(), 1); };
       }}};
  Movie movie(kH264Uneven.name);
  // Shows first that the scripted library can deliver a picture, so that the failures below come
  // from their faults.
  m_library.answers[kGetStatus] = kReady | kMCStatusDamaged;
  EXPECT_TRUE(Player(movie).Show(0).value().damaged);
  for (const Fault& fault : kFaults) {
    // Takes the place of m_library, and its destructor leaves no object installed, so each fault
    // begins with a fresh one.
    Library library;
    library.answers[kGetStatus] = kReady;
    // Comes after the ready status is set, because some faults replace that answer.
    fault.arrange(library);
    EXPECT_FALSE(Player(movie).Show(0)) << fault.name;
  }
}

TEST_F(Protocol, ALibraryThatTakesItsTimeGivesTheSameFrames) {
  std::mt19937 random(2040);
  for (const VideoFixture& fixture : {kH264Uneven, kHevcUneven}) {
    std::vector<int64_t> order(fixture.frames);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, random);
    // Eight different frames in random order make the player jump both backwards and forwards.
    order.resize(8);
    const auto play = [&](Clock::duration lag) {
      // Declared before the player, so it outlives the player and is still there when the decoder
      // frees its object.
      LaggingDecoder library(fixture, lag);
      Movie movie(fixture.name);
      Player player(movie);
      std::vector<std::vector<uint8_t>> pictures;
      for (const int64_t frame : order) {
        EXPECT_TRUE(player.Show(frame)) << fixture.name << " frame " << frame;
        // A copy, since the next Show decodes into the same buffer.
        pictures.push_back(player.picture);
      }
      return pictures;
    };
    // The run without lag is checked against the reference and then serves as the measure for the
    // slow one.
    const auto prompt = play(0ms);
    const ReferenceVideo reference(fixture);
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_TRUE(reference.HasLumaOf(prompt[i], order[i]))
          << fixture.name << " frame " << order[i];
    }
    // Compares whole pictures and so covers the chroma, which HasLumaOf leaves out.
    EXPECT_TRUE(play(20ms) == prompt) << fixture.name;
  }
}

TEST_F(Protocol, ALibraryThatNeverGetsReadyIsGivenUpAtTheDeadline) {
  LaggingDecoder library(kH264Uneven, LaggingDecoder::kNever);
  Movie movie(kH264Uneven.name);
  Player player(movie);
  const Clock::time_point start = Clock::now();
  // Frame 9 lies in the group that starts at key frame 7, so it is not the first frame of its
  // group.
  EXPECT_FALSE(player.Show(9));
  const Clock::duration waited = Clock::now() - start;
  EXPECT_GE(waited, kMCBusyDeadline);
  EXPECT_LT(waited, kMCBusyDeadline + 5s);

  // This alone does not end the wait: m_busyUntil stays at its maximum until the next push. The
  // same player must therefore feed again after its failure to get the frame.
  library.lag = 0ms;
  ASSERT_TRUE(player.Show(9));
  EXPECT_TRUE(ReferenceVideo(kH264Uneven).HasLumaOf(player.picture, 9));
}

TEST_F(Protocol, EveryByteIsFedOnceAndBeforeTheDrain) {
  Movie movie(kH264Uneven.name);
  const auto feed = [&](size_t mostAtOnce) {
    std::vector<uint8_t> stream;
    bool refuse = false;
    bool drained = false;
    // Takes at most mostAtOnce bytes, and refuses once after each partial take. With a limit of
    // 100, a push of 250 bytes goes 100, 0, 100, 0, 50. An empty push is the drain, and any push
    // after it fails the test.
    m_library.onPush = [&](std::span<const uint8_t> bytes) -> uint32_t {
      EXPECT_FALSE(drained);
      drained = bytes.empty();
      if (std::exchange(refuse, !refuse)) return 0;
      const auto taken = bytes.first(std::min(bytes.size(), mostAtOnce));
      stream.insert(stream.end(), taken.begin(), taken.end());
      refuse = taken.size() < bytes.size();
      return taken.size();
    };
    // The status stays 0, so no picture ever comes and the module feeds until the stream runs out,
    // then drains.
    EXPECT_FALSE(Player(movie).Show(0));
    EXPECT_TRUE(drained);
    return stream;
  };
  const auto whole = feed(SIZE_MAX);
  // The stream must be longer than all that the file holds from its first sample on, so feeding
  // that stops early fails here.
  EXPECT_GT(whole.size(), movie.bytes.size() - movie.OffsetOf(0, 0));
  // A byte skipped or sent twice after a partial take or a refusal would make the two streams
  // differ.
  EXPECT_EQ(feed(100), whole);
}

}  // namespace
}  // namespace vyr::test
