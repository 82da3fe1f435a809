// What the module asks of the LUT library, seen through a library that only records its calls.

#include "colour/lut_converter.h"

#include <gmock/gmock.h>

#include <mutex>

#include "colour/lut_library.h"
#include "foundation/host_environment.h"
#include "platform/path.h"
#include "tests/support/fresh_process.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using namespace abi;
using testing::ElementsAreArray;

class LutCalls : public testing::Test {
 protected:
  LutCalls() { Reset(); }

  static void Reset(std::string failingCall = "") {
    s_calls.clear();
    s_failingCall = std::move(failingCall);
  }

  static int32_t Record(std::string call, auto... arguments) {
    ((call += " " + std::to_string(static_cast<int32_t>(arguments))), ...);
    const std::lock_guard lock(s_mutex);
    s_calls.push_back(call);
    return call == s_failingCall ? 1 : kLutOk;
  }

  static std::unique_ptr<KroLUTUtilLib> Create(int32_t type, bool fullRange) {
    const LutLibrary library = {
        .init =
            [](LutHandle* handle, int32_t flags) {
              *handle = &s_calls;
              return Record("Init", flags);
            },
        .release = [](LutHandle) { return Record("Release"); },
        .setRgbOrder = [](LutHandle, LutRgbOrder order) { return Record("Order", order); },
        .setMatrixYUVtoRGB = [](LutHandle, LutMatrix matrix) { return Record("Matrix", matrix); },
        .setRangeConversion = [](LutHandle, LutRange range) { return Record("Range", range); },
        .setInputColorInfo =
            [](LutHandle, const LutInputColorInfo* in) {
              return Record("Input", in->matrix, in->primaries, in->transfer, in->range);
            },
        .setOutputRgbFormat =
            [](LutHandle, const LutOutputRgbFormat* out, int32_t flags) {
              return Record("Output", out->order, out->reserved[0], out->reserved[1],
                            out->bitsPerComponent, out->largestValue, flags);
            },
        .enableLut = [](LutHandle, int32_t enable) { return Record("Lut", enable); },
        .nv12ToRgb = [](LutHandle, const void* const*, int32_t, int32_t, int32_t, void*, int32_t,
                        int32_t firstRow,
                        int32_t height) { return Record("NV12", firstRow, height); },
        .x210ToRgb = nullptr,
        .setHdrViewAssistInfo =
            [](LutHandle, const LutHdrViewAssistInfo* assist) {
              return Record("Assist", assist->displayPeakNits, assist->reserved);
            }};
    return CreateLUTUtilLib(library, static_cast<LutColorType>(type), fullRange, kSide, kSide);
  }

  static constexpr int32_t kSide = 64;
  static inline std::mutex s_mutex;
  static inline std::vector<std::string> s_calls;
  static inline std::string s_failingCall;
};

TEST_F(LutCalls, ConfigureInOrderAndStopAtTheFirstFailure) {
  const char* const kOutput = "Output 4 0 0 8 255 0";
  const struct {
    int32_t type;
    bool fullRange;
    std::vector<std::string> calls;
  } cases[] = {
      {0, true, {"Init 0", "Input 0 1 0 0", "Matrix 0", "Range 0", kOutput, "Order 4", "Lut 0"}},
      {5, false, {"Init 0", "Input 0 3 4 3", "Matrix 0", "Range 3", kOutput, "Order 4", "Lut 1"}},
      {16, true, {"Init 0", "Input 2 2 7 0", "Range 0", kOutput, "Order 4", "Lut 1"}},
      {7,
       false,
       {"Init 0", "Input 2 2 2 3", "Range 3", kOutput, "Order 4", "Lut 1", "Assist 100 0"}},
  };
  for (const auto& [type, fullRange, calls] : cases) {
    std::vector<std::string> expected = {"Release"};
    for (const std::string& failing : calls) {
      Reset(failing);
      EXPECT_EQ(Create(type, fullRange), nullptr) << failing;
      expected.insert(expected.end() - 1, failing);
      EXPECT_EQ(s_calls, expected);
    }
    Reset();
    EXPECT_NE(Create(type, fullRange), nullptr);
    EXPECT_EQ(s_calls, expected);
  }
}

TEST_F(LutCalls, AnUnknownTypeConfiguresNothing) {
  for (const int32_t type : {-1, 18}) {
    Reset();
    EXPECT_EQ(Create(type, true), nullptr);
    EXPECT_THAT(s_calls, ElementsAreArray({"Init 0", "Release"}));
  }
}

TEST_F(LutCalls, OneFailingBandFailsTheFrame) {
  std::vector<uint8_t> src(kSide * kSide * 3 / 2), dst(kSide * kSide * 3);
  const auto converter = Create(0, true);
  Reset("NV12 0 64");
  EXPECT_FALSE(converter->ConvertNV12toRGB24(src.data(), dst.data()));
  Reset();
  EXPECT_TRUE(converter->ConvertNV12toRGB24(src.data(), dst.data()));
  EXPECT_EQ(s_calls.size(), GetWorkerCount()) << "one call for each band";
}

TEST(LutLibrary, TheFirstLoadDecidesForTheProcess) {
  const std::u16string good = platform::JoinPath(LibraryFolder(), u"HulLUTUtil.dll");
  const std::u16string absent = DoublePath("absent.dll");
  for (const std::u16string& first : {good, absent, DoublePath("scripted_matching.dll")}) {
    InFreshProcess([&] {
      const bool loads = first == good;
      EXPECT_EQ(CreateLUTUtilLib(LutColorType::kBt709, true, 2, 2), nullptr);
      EXPECT_EQ(LoadLutLibrary(first), loads);
      EXPECT_EQ(LoadLutLibrary(loads ? absent : good), loads);
      EXPECT_EQ(CreateLUTUtilLib(LutColorType::kBt709, true, 2, 2) != nullptr, loads);
    });
  }
}

}  // namespace
}  // namespace vyr::test
