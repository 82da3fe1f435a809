// What the module says to a decoder library, and how it bears one that misbehaves.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "decoding/video/mc_codecs.h"
#include "foundation/host_environment.h"
#include "platform/library.h"
#include "platform/path.h"
#include "tests/decoding/movie.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using Calls = std::vector<std::pair<uint32_t, uint32_t>>;  // value and control id

constexpr uint32_t kReady = 0x200000;

// The object that the "demo_" libraries hand out while this one lives.
struct ScriptedDecoder : MCDecoderObject {
  ScriptedDecoder() : MCDecoderObject() {
    push = [](MCDecoderObject* self, const uint8_t* bytes, uint32_t count) {
      return Of(self).onPush({bytes, count});
    };
    control = [](MCDecoderObject* self, uint32_t value, MCControl id, void* data, uint32_t) {
      Of(self).calls.emplace_back(value, static_cast<uint32_t>(id));
      if (id == MCControl::kGetPictureInfo) *static_cast<void**>(data) = &Of(self).info;
      return Of(self).answers[id];
    };
    done = [](MCDecoderObject* self, int32_t) { return Of(self).ending += "done ", 0u; };
    free = [](MCDecoderObject* self) { Of(self).ending += "free"; };
    Install(this);
  }
  ~ScriptedDecoder() { Install(nullptr); }

  static ScriptedDecoder& Of(MCDecoderObject* self) { return *static_cast<ScriptedDecoder*>(self); }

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
  MCPictureInfo info{.width = 200, .height = 120};
  Calls calls;
  std::string ending;
};

class Protocol : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A failed load is tried again, and the first library that loads stays.
    ASSERT_FALSE(LoadAVCDecoderLibrary(ScratchFolder().Path()));
    ASSERT_TRUE(LoadAVCDecoderLibrary(DoublePath("decoder")));
    ASSERT_TRUE(LoadHEVCDecoderLibrary(DoublePath("decoder")));
  }

  ScriptedDecoder m_library;
};

TEST_F(Protocol, SetsUpEachCodecInItsOwnOrder) {
  CMCH264Decoder h264;
  EXPECT_FALSE(h264.SetMode(1));
  ASSERT_TRUE(h264.Open(true, 5));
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
    m_library.calls.clear();
    m_library.ending.clear();
    Movie movie(name);
    Player(movie).Show(0);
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
         l.info = {-200, -120};
       }},
      {"takes too much", [](Library& l) { l.onPush = [](auto in) { return in.size() + 1; }; }},
      {"takes nothing",
       [](Library& l) {
         l.answers[kGetStatus] = 0;
         l.onPush = [](auto) { return 0; };
       }},
      {"drains for ever", [](Library& l) {
         l.answers[kGetStatus] = 0;
         l.onPush = [](auto in) { return std::max<size_t>(in.size(), 1); };
       }}};
  Movie movie(kH264Uneven.name);
  m_library.answers[kGetStatus] = kReady | kMCStatusDamaged;
  EXPECT_TRUE(Player(movie).Show(0).value().damaged);
  for (const Fault& fault : kFaults) {
    Library library;
    library.answers[kGetStatus] = kReady;
    fault.arrange(library);
    EXPECT_FALSE(Player(movie).Show(0)) << fault.name;
  }
}

TEST_F(Protocol, EveryByteIsFedOnceAndBeforeTheDrain) {
  Movie movie(kH264Uneven.name);
  const auto feed = [&](size_t mostAtOnce) {
    std::vector<uint8_t> stream;
    bool refuse = false;
    bool drained = false;
    m_library.onPush = [&](std::span<const uint8_t> bytes) -> uint32_t {
      EXPECT_FALSE(drained);
      drained = bytes.empty();
      if (std::exchange(refuse, !refuse)) return 0;
      const auto taken = bytes.first(std::min(bytes.size(), mostAtOnce));
      stream.insert(stream.end(), taken.begin(), taken.end());
      refuse = taken.size() < bytes.size();
      return taken.size();
    };
    EXPECT_FALSE(Player(movie).Show(0));
    EXPECT_TRUE(drained);
    return stream;
  };
  const auto whole = feed(SIZE_MAX);
  EXPECT_GT(whole.size(), movie.bytes.size() - movie.OffsetOf(0, 0));
  EXPECT_EQ(feed(100), whole);
}

}  // namespace
}  // namespace vyr::test
