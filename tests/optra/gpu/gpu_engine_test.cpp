/*
 * Runs the CUDA engine against a scripted GPU library, and compares its frames with those of a
 * plain CPU engine. A test sets switches in the shared GpuScript, builds an engine, chooses
 * formats and output, prepares and transforms; a frame filled with the paint byte came from the
 * GPU, one equal to the CPU engine's came from the fallback. The script's counters tell whether
 * the GPU was asked at all. Formats and output mode have to be set before PrepareTransform, and
 * the switches that govern creation before the engine is made.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "optra/gpu/engine_factory.h"
#include "optra/gpu/optra_impl_cuda.h"
#include "platform/library.h"
#include "tests/optra/engine_support.h"
#include "tests/optra/gpu/scripted_gpu.h"
#include "tests/support/fresh_process.h"
#include "tests/support/paths.h"
#include "tests/support/trace.h"

namespace vyr::test {
namespace {

using testing::Each;
using enum EPixelFormat;

constexpr PictureSize kInput = {640, 320};
constexpr int kWidth = 128, kHeight = 64;
constexpr ELayout kLayout = ELayout::kSideBySide;
constexpr int32_t kLayoutCode = static_cast<int32_t>(kLayout);

using Image =
    std::unique_ptr<KroImageObject, decltype([](KroImageObject* image) { image->Release(); })>;

Bytes BytesOf(const KroImageObject& image) {
  const auto* data = static_cast<const uint8_t*>(image.GetData());
  return {data, data + image.GetSize()};
}

ClipOptics DualLensClip() { return IdealClip(LensType::kDualWide, kInput); }

// The height is half the width, so callers vary the output size with one number. It fails if
// either step fails, and a pixel format has to be set beforehand.
bool Prepare(KroOptraIF& engine, int width = kWidth) {
  return engine.SetOutputMode(EOutputMode::kDualEquirect, width, width / 2, 0, kLayout) &&
         engine.PrepareTransform();
}

// Noise for a source in any format.
const Bytes& Source() {
  // Six bytes a pixel is what RGB48 needs, so formats with smaller pixels just read the front
  // part. The buffer is made once, which gives both engines the same input.
  static const Bytes source = NoiseBytes(6 * kInput.width * kInput.height);
  return source;
}

// The mapped frame; empty when the engine refuses.
Bytes Render(KroOptraIF& engine) {
  // The buffer is sized from the engine's own output settings, so it fits whichever pixel format
  // and size were chosen last.
  const OutputSettings output = engine.GetOutputMode();
  Bytes frame(output.rowBytes * output.height);
  if (!engine.TransformImageWithMap(Source().data(), frame.data(), kLayout, 0)) frame.clear();
  return frame;
}

// Gives the reference frame from a separate engine without a GPU, set up with the same clip,
// format and size.
Bytes RenderOnCpuEngine(EPixelFormat format, int width = kWidth) {
  KroOptraImpl engine(DualLensClip(), 2, 2);
  EXPECT_TRUE(engine.SetPixelFormat(format) && Prepare(engine, width));
  const Bytes frame = Render(engine);
  // More than half of the bytes must be nonzero; otherwise a black frame on both sides would pass
  // for a match.
  EXPECT_GT(std::ranges::count_if(frame, std::identity()), std::ssize(frame) / 2);
  return frame;
}

Image SourceImage(KroOptraIF& engine, EPixelFormat format) {
  const auto create = format == kRgb24 ? &KroMemoryAllocator::CreateImageRGB24Simple
                                       : &KroMemoryAllocator::CreateImageRGB48Simple;
  // The method is picked through a member pointer, and the image comes from the engine's own
  // allocator. The Image wrapper gives it back with Release, so it should not outlive the engine.
  Image image((engine.GetAllocator()->*create)(0, kInput.width, kInput.height, 0));
  // The image's size sets the length: 640 * 320 * 3 bytes for RGB24, twice that for RGB48, which
  // is the whole of Source().
  std::copy_n(Source().begin(), image->GetSize(), static_cast<uint8_t*>(image->GetData()));
  return image;
}

// NV12 for an RGB24 source, planar 4:4:4 for an RGB48 source.
Image YCbCrImage(KroOptraIF& engine, EPixelFormat source, const RGBtoYCbCrSettings& settings) {
  const auto create = source == kRgb24 ? &KroMemoryAllocator::CreateImageYCbCr
                                       : &KroMemoryAllocator::CreateImageYCbCr2;
  return Image((engine.GetAllocator()->*create)(0, settings.width, settings.height, 0, kLayoutCode,
                                                settings.matrix, settings.outputFullRange));
}

class GpuEngine : public testing::Test {
 protected:
  // The record lives in the loaded library and outlasts a test, so each test starts by putting the
  // switches and counters back to their defaults.
  GpuEngine() { m_script = {}; }
  // Engines are locals of the test body and are gone by now, so a count above zero means that one
  // did not free its GPU object.
  ~GpuEngine() override { EXPECT_EQ(m_script.liveObjects, 0); }

  KroOptraImpl_CUDA MakeGpuEngine(ClipOptics clip = DualLensClip()) const {
    return {GpuLibrary::Load(m_path).value(), std::move(clip), 2, 2};
  }

  // Has to be declared before m_script, whose initializer reads it.
  const std::u16string m_path = DoublePath("scripted_gpu.dll");
  // Refers to the record inside the library itself, so a switch set here takes effect in the
  // engine's next call to the GPU.
  GpuScript& m_script = *platform::Library::Load(m_path).value().Find<GpuScript* (*)()>("Script")();
};

TEST_F(GpuEngine, IsChosenOnlyWhenAllowedLoadedAndUsable) {
  // The library that LoadOptraCUDADLL accepts stays loaded for the whole process, so this test
  // needs a process in which nothing has been loaded yet.
  InFreshProcess([&] {
    const auto choosesGpu = [](bool allowed) {
      return CreateOptraEngine(u"clip", 1, allowed)->IsCudaEngine();
    };
    for (const char* unusable : {"absent.dll", "incomplete_gpu.dll"}) {
      EXPECT_FALSE(LoadOptraCUDADLL(DoublePath(unusable)));
      EXPECT_FALSE(choosesGpu(true));
    }
    EXPECT_TRUE(LoadOptraCUDADLL(m_path));
    // Once a library is loaded, a later call succeeds even with a path that leads nowhere, and the
    // first library stays in use.
    EXPECT_TRUE(LoadOptraCUDADLL(DoublePath("absent.dll")));
    EXPECT_TRUE(choosesGpu(true));
    EXPECT_FALSE(choosesGpu(false));
    // The library is asked again for each new engine, so a GPU that disappears later is noticed.
    m_script.findsGpu = false;
    EXPECT_FALSE(choosesGpu(true));
  });
}

TEST_F(GpuEngine, AMissingRuntimeIsOnlyTraced) {
  // The load itself must succeed; only the trace tells that the runtime was not found.
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(GpuLibrary::Load(m_path)); }),
              testing::StartsWith("LoadLibraryW(cudart64_110) Error : "));
}

TEST_F(GpuEngine, AFailureSendsOnlyThatFrameToTheCpu) {
  KroOptraImpl_CUDA engine = MakeGpuEngine();
  ASSERT_TRUE(engine.SetYCbCrFormat(kYuy2, true) && Prepare(engine));
  // The GPU's frame is known beforehand: as many bytes as the CPU's frame, all of them the paint
  // byte.
  const Bytes onCpu = RenderOnCpuEngine(kYuy2), onGpu(onCpu.size(), GpuScript::kPaint);
  // The success after the failure shows that the engine goes back to the GPU and does not give it
  // up for good.
  for (const bool succeeds : {true, false, true}) {
    m_script.transforms = succeeds;
    EXPECT_EQ(TraceOf([&] { EXPECT_EQ(Render(engine), succeeds ? onGpu : onCpu); }),
              succeeds ? "" : "m_pOptraCUDA->OpticalTransformImage return false \n");
  }
  EXPECT_EQ(m_script.transformCalls, 3);
  // Three frames count as four transforms, because the second was tried on the GPU and then done
  // on the CPU.
  EXPECT_EQ(engine.GetTiming().transforms.count, 4);

  int32_t status = 0;
  EXPECT_TRUE(engine.GetGpuStatus(status));
  EXPECT_EQ(status, GpuScript::kStatus);
  // Preparing has no such fallback: when the GPU refuses, PrepareTransform fails.
  m_script.prepares = false;
  EXPECT_FALSE(engine.PrepareTransform());
}

TEST_F(GpuEngine, WithoutAGpuObjectItActsAsTheCpuEngine) {
  // Must come before the engine is made, since the GPU object is requested at creation.
  m_script.makesObject = false;
  KroOptraImpl_CUDA engine = MakeGpuEngine();
  int32_t status = 0;
  EXPECT_FALSE(engine.GetGpuStatus(status));
  // The variable started at 0, so the -1 was written by the call that failed.
  EXPECT_EQ(status, -1);

  ASSERT_TRUE(engine.SetRGBFormat(kRgb24) && Prepare(engine));
  const Bytes expected = RenderOnCpuEngine(kRgb24);
  EXPECT_EQ(Render(engine), expected);
  const Image frame(engine.GetAllocator()->CreateImageRGB24Simple(0, kWidth, kHeight, 0));
  EXPECT_TRUE(engine.TransformImageObject(*SourceImage(engine, kRgb24), *frame));
  EXPECT_EQ(BytesOf(*frame), expected);
}

TEST_F(GpuEngine, OffersTheGpuNothingThatTheCpuWouldRefuse) {
  // One byte is enough, because each call has to be refused before anything is written.
  Bytes frame(1);
  const auto render = [&](KroOptraIF& engine) {
    return engine.TransformImageWithMap(Source().data(), frame.data(), kLayout, 0);
  };
  KroOptraImpl_CUDA engine = MakeGpuEngine(), uncalibrated = MakeGpuEngine({});
  EXPECT_FALSE(render(engine));
  ASSERT_TRUE(uncalibrated.SetRGBFormat(kRgb24));
  EXPECT_FALSE(render(uncalibrated));
  ASSERT_TRUE(engine.SetRGBFormat(kRgb24) && Prepare(engine));
  EXPECT_FALSE(engine.TransformImageWithMap(Source().data(), nullptr, kLayout, 0));
  // A new output mode makes the earlier preparation void, so the engine refuses until
  // PrepareTransform runs again.
  ASSERT_TRUE(engine.SetOutputMode(EOutputMode::kDualEquirect, 200, 100, 0, kLayout));
  EXPECT_FALSE(render(engine));
  EXPECT_EQ(m_script.transformCalls, 0);
}

TEST_F(GpuEngine, LargeStillsStayOnTheCpu) {
  using enum EOutputMode;
  // The cases sit on both sides of each limit. Input is allowed up to a width of 8192. An output
  // of 4098 passes as kSingle but not as kSingleCentred, and for kDualCircle a height of 8192
  // passes while 8194 does not.
  const struct {
    int inputWidth;
    OutputSettings output;
    bool tooLarge;
  } cases[] = {
      {8192, {kDualEquirect, 8192, 4096, 0, ELayout::kSideBySide}, false},
      {8194, {kDualEquirect, 128, 64, 0, ELayout::kSideBySide}, true},
      {640, {kDualEquirect, 8196, 4098, 0, ELayout::kSideBySide}, true},
      {640, {kSingleEquirect, 4098, 4098, 0, ELayout::kSingle}, false},
      {640, {kSingleEquirect, 4098, 4098, 0, ELayout::kSingleCentred}, true},
      {640, {kDualPerspective, 8192, 8192, 0, ELayout::kDualCircle}, false},
      {640, {kDualPerspective, 8192, 8194, 0, ELayout::kDualCircle}, true},
  };
  for (const auto& [inputWidth, output, tooLarge] : cases) {
    // Only a still with the limit switched on is kept from the GPU; either condition alone is not
    // enough.
    for (const auto& [still, limited] : {std::pair(true, true), {true, false}, {false, true}}) {
      ClipOptics clip = DualLensClip();
      clip.still.present = still;
      clip.record.PIX_input_width = inputWidth;
      KroOptraImpl_CUDA engine = MakeGpuEngine(clip);
      engine.SetUseMap(false);
      engine.SetGpuSizeLimit(limited);
      // Counts from zero for each engine, so that zero after PrepareTransform means the GPU was
      // passed over.
      m_script.prepareCalls = 0;
      ASSERT_TRUE(
          engine.SetRGBFormat(kRgb24) &&
          engine.SetOutputMode(output.mode, output.width, output.height, 0, output.layout) &&
          engine.PrepareTransform());
      EXPECT_EQ(m_script.prepareCalls == 0, tooLarge && still && limited) << output.width;
      // Renders just the case with the wide input and the small output, to show that the CPU
      // really takes over.
      if (m_script.prepareCalls == 0 && output.width == kWidth) {
        // The height drops to 32 so that the source fits into the noise: 8194 * 32 * 3 = 786,624
        // bytes of the 1,228,800 there are, where 320 rows would read far past the end.
        ASSERT_TRUE(engine.SetInputSize(inputWidth, 32, 0));
        EXPECT_FALSE(Render(engine).empty());
      }
    }
  }
  EXPECT_EQ(m_script.transformCalls, 0);
}

TEST_F(GpuEngine, Formats) {
  KroOptraImpl_CUDA engine = MakeGpuEngine();
  EXPECT_FALSE(engine.SetYCbCrFormat(kV210, true));
  EXPECT_TRUE(engine.SetPixelFormat(kV210));
  // The refused pairs leave the formats as they were, which the check for kV210 below confirms.
  EXPECT_FALSE(engine.SetGpuYCbCrFormat(kRgb48, kGpuYCbCr8, 1, false));
  EXPECT_FALSE(engine.SetGpuYCbCrFormat(kRgb24, kGpuYCbCr16A, 1, false));
  EXPECT_FALSE(engine.SetGpuYCbCrFormat(kYuy2, kGpuYCbCr16B, 1, false));
  EXPECT_EQ(engine.GetOutputFormat(), kV210);
  EXPECT_TRUE(engine.SetGpuYCbCrFormat(kRgb24, kGpuYCbCr16B, 1, false));
  EXPECT_EQ(std::tuple(engine.GetInputFormat(), engine.GetOutputFormat(), engine.GetYCbCrStandard(),
                       engine.GetFullRange()),
            std::tuple(kRgb24, kGpuYCbCr16B, 1, false));
}

TEST_F(GpuEngine, RgbObjectsOfTheLibrarysAllocatorGoToTheGpuOrTheCpu) {
  KroOptraImpl_CUDA engine = MakeGpuEngine();
  ASSERT_TRUE(engine.SetRGBFormat(kRgb48) && Prepare(engine));
  EXPECT_NE(engine.GetAllocator(), engine.GetIFEx().GetCpuAllocator());
  const Image source = SourceImage(engine, kRgb48);
  const Bytes onCpu = RenderOnCpuEngine(kRgb48), onGpu(onCpu.size(), GpuScript::kPaint);

  // Four entry points that should lead to the same result. Two of them pass a frame record, whose
  // first value has to reach the GPU; the other two should arrive there with 0.
  const struct {
    std::function<bool(KroImageObject&)> transform;
    uint64_t recordStart;
  } operations[] = {
      {[&](auto& to) { return engine.TransformImageObjectGpu(Source().data(), to, 0, {3}); }, 3},
      {[&](auto& to) { return engine.TransformImageObjectAlloc(Source().data(), to, 0); }, 0},
      {[&](auto& to) { return engine.TransformYCbCrObjectDefault(*source, to, {4}); }, 4},
      {[&](auto& to) { return engine.TransformImageObject(*source, to); }, 0},
  };
  for (const auto& [transform, recordStart] : operations) {
    for (const bool succeeds : {true, false}) {
      m_script.transforms = succeeds;
      // A new, zeroed frame for each round keeps the last round's pixels from passing as this
      // round's result.
      const Image frame(engine.GetAllocator()->CreateImageRGB48Simple(0, kWidth, kHeight, 0));
      EXPECT_TRUE(transform(*frame));
      EXPECT_EQ(BytesOf(*frame), succeeds ? onGpu : onCpu);
      // Holds in the failing round too, so the GPU was asked before the CPU stepped in.
      EXPECT_EQ(m_script.lastRecordStart, recordStart);
    }
  }
}

TEST_F(GpuEngine, TheCpuStandsInForYCbCrObjectsOfChangingSizeAndEncoding) {
  m_script.transforms = false;
  for (const EPixelFormat format : {kRgb24, kRgb48}) {
    // One engine serves all three settings below, so a size, matrix or range kept from the setting
    // before would show up as a wrong frame.
    KroOptraImpl_CUDA engine = MakeGpuEngine();
    ASSERT_TRUE(
        engine.SetGpuYCbCrFormat(format, format == kRgb24 ? kGpuYCbCr8 : kGpuYCbCr16B, 1, false));
    const Image source = SourceImage(engine, format);
    for (const RGBtoYCbCrSettings& settings :
         {RGBtoYCbCrSettings{128, 64}, {64, 32}, {64, 32, ImageMatrix::kBt2020, true, true}}) {
      ASSERT_TRUE(Prepare(engine, settings.width));
      const Image frame = YCbCrImage(engine, format, settings);
      ASSERT_TRUE(engine.TransformImageObjectPair(*source, *frame, 0));

      // The expected frame takes a separate path: the CPU engine's RGB frame goes through a
      // converter made for just these settings.
      const Bytes rgb = RenderOnCpuEngine(format, settings.width);
      const size_t rowBytes = rgb.size() / settings.height;
      Bytes expected(frame->GetSize());
      if (format == kRgb24) {
        CreateNV12Converter(settings)->ConvertRGBtoNV12Contiguous(rgb.data(), rowBytes,
                                                                  expected.data());
      } else {
        CreateYCbCr444Converter(settings)->ConvertRGB48toYCbCr444Contiguous(rgb.data(), rowBytes,
                                                                            expected.data());
      }
      EXPECT_EQ(BytesOf(*frame), expected);
    }
    // A plain frame in these formats is the GPU's alone: it has no room for RGB.
    Bytes plain(2 * 64 * 32);
    EXPECT_FALSE(engine.TransformImageWithMap(Source().data(), plain.data(), kLayout, 0));
  }
}

TEST_F(GpuEngine, TheCpuRefusesYCbCrObjectsThatItCannotFill) {
  // Each entry spoils one property of an otherwise valid pair of images. The one that stops
  // uploads must stay last, because nothing in the loop switches them on again.
  const std::function<void(KroImageObject&, KroImageObject&)> faults[] = {
      [](auto& source, auto&) { source.subFormat = ImageSubFormat::kRgb16; },
      [](auto& source, auto&) { source.kind = ImageKind::kRgb48; },
      [](auto& source, auto& frame) { std::swap(source.fullRange, frame.fullRange); },
      [](auto&, auto& frame) { frame.subFormat = ImageSubFormat::kPlanar444; },
      [](auto&, auto& frame) { frame.matrix = ImageMatrix::kNone; },
      [](auto&, auto& frame) { --frame.size; },
      [](auto&, auto& frame) { ++frame.width; },
      [](auto&, auto& frame) { frame.height -= 2; },
      [&](auto&, auto&) { m_script.uploads = false; },
  };
  // With the GPU failing, each call has to reach the CPU path, whose checks are under test here.
  m_script.transforms = false;
  KroOptraImpl_CUDA engine = MakeGpuEngine();
  ASSERT_TRUE(engine.SetGpuYCbCrFormat(kRgb24, kGpuYCbCr8, 1, false) && Prepare(engine));
  for (const auto& fault : faults) {
    const Image source = SourceImage(engine, kRgb24);
    const Image frame = YCbCrImage(engine, kRgb24, {kWidth, kHeight});
    fault(*source, *frame);
    // The pointer difference prints the index of the entry that was wrongly accepted.
    EXPECT_FALSE(engine.TransformImageObject(*source, *frame)) << &fault - faults;
    // The allocator hands out zeroed memory, so a nonzero byte would mean that a refused call had
    // already written to the frame.
    EXPECT_THAT(BytesOf(*frame), Each(0));
  }
}

}  // namespace
}  // namespace vyr::test
