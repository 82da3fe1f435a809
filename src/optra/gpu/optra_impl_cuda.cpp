/*
 * Renders frames through the GPU library's object and falls back on the CPU engine from which it
 * derives. The transforms check their pointers and go to TryOnGpu, which holds the transform
 * mutex, tests size and readiness and calls the library. When that answers false, the base class
 * renders the frame, except for a YCbCr destination: there an RGB frame is rendered, converted and
 * uploaded if the formats allow it. Without a GPU object the engine works as a plain CPU engine.
 */
#include "optra/gpu/optra_impl_cuda.h"

#include "foundation/debug_print.h"
#include "optra/scoped_timing.h"

namespace vyr {
namespace {

constexpr int kMaxGpuStillWidth = 8192;
// Equal to 8192 x 8192 pixels.
constexpr int64_t kMaxGpuStillPixels = 0x4000000;

// The engine has nothing to tell the library about a frame, and hands over no map: the library
// reads the calibration and the settings from the engine.
constexpr abi::GpuFrameRecord kBlankFrameRecord = {};
constexpr const void* kNoMap = nullptr;

// The format in which the CPU renders `source` on its way into the YCbCr object `destination`;
// kNone when the two do not go together.
EPixelFormat IntermediateFormat(const KroImageObject& source, const KroImageObject& destination) {
  // The CPU's allocator leaves the sub-format at 0 also for RGB48, so 8 bits go by the kind too.
  if (destination.subFormat == ImageSubFormat::kNv12 && source.kind == ImageKind::kRgb24 &&
      source.subFormat == ImageSubFormat::kRgb8) {
    return EPixelFormat::kRgb24;
  }
  // Here the sub-format gives the depth and either RGB kind will do: an object of kind kRgb24 with
  // sub-format kRgb16 is rendered as RGB48.
  const bool isRgb = source.kind == ImageKind::kRgb24 || source.kind == ImageKind::kRgb48;
  if (destination.subFormat == ImageSubFormat::kPlanar444 && isRgb &&
      source.subFormat == ImageSubFormat::kRgb16) {
    return EPixelFormat::kRgb48;
  }
  return EPixelFormat::kNone;
}

}  // namespace

// The library may call back while it makes or frees its object, so the engine is whole at both.
KroOptraImpl_CUDA::KroOptraImpl_CUDA(const GpuLibrary& library, ClipOptics clip,
                                     uint32_t workerCount, uint32_t activeCount)
    : KroOptraImpl(std::move(clip), workerCount, activeCount),
      m_pOptraCUDA(nullptr, library.freeObject) {
  // Null is an accepted answer; the methods test the pointer before they use it.
  m_pOptraCUDA.reset(library.createObject(this, 0));
}

// Left to the member's own destructor, the object would be freed after this body, when members
// declared later are already gone.
KroOptraImpl_CUDA::~KroOptraImpl_CUDA() { m_pOptraCUDA.reset(); }

bool KroOptraImpl_CUDA::GetGpuStatus(int32_t& status) {
  // Stays -1 when there is no GPU object to ask.
  status = -1;
  const std::lock_guard lock(m_transformMutex);
  return m_pOptraCUDA && m_pOptraCUDA->GetStatus(&status);
}

KroMemoryAllocator* KroOptraImpl_CUDA::GetAllocator() {
  return m_pOptraCUDA ? m_pOptraCUDA->GetAllocator() : KroOptraImpl::GetAllocator();
}

bool KroOptraImpl_CUDA::SetGpuYCbCrFormat(EPixelFormat input, EPixelFormat output, int matrixCode,
                                          bool fullRange) {
  // RGB24 can go to either GPU format, RGB48 only to the 16-bit one.
  const bool supported = (input == EPixelFormat::kRgb24 && output == EPixelFormat::kGpuYCbCr8) ||
                         (IsRgb(input) && output == EPixelFormat::kGpuYCbCr16B);
  if (!supported) return false;
  m_formats.input = input;
  m_formats.output = output;
  m_formats.yCbCrStandard = matrixCode;
  m_formats.fullRange = fullRange;
  // Leaves the engine without CPU views, the state in which RenderRgb makes its own for a single
  // frame.
  CreateViews(EPixelFormat::kNone);
  return true;
}

bool KroOptraImpl_CUDA::SetYCbCrFormat(EPixelFormat format, bool fullRange) {
  // Only an engine with a GPU object refuses v210; otherwise the base class decides.
  if (m_pOptraCUDA && format == EPixelFormat::kV210) return false;
  return KroOptraImpl::SetYCbCrFormat(format, fullRange);
}

bool KroOptraImpl_CUDA::SetPixelFormat(EPixelFormat format) {
  // A YCbCr format chosen this way is set as full range.
  return IsRgb(format) ? SetRGBFormat(format) : KroOptraImpl::SetYCbCrFormat(format, true);
}

bool KroOptraImpl_CUDA::IsGpuSizeUnsupported() const {
  // The limits hold for stills alone, and only while m_gpuSizeLimit is set.
  if (!m_core.GetClip().still.present || !m_gpuSizeLimit) return false;
  const OptraSettings& settings = Settings();
  // A layout that is not known counts as width 0 and so cannot exceed the limit.
  const int laidOutWidth =
      IsKnownLayout(settings.layout) ? DestinationSize(settings.output, settings.layout).width : 0;
  // The product is formed in 64 bits because two int sides could overflow. An output of 8192 x
  // 8192 meets the pixel limit exactly and passes; one more column fails.
  return settings.input.width > kMaxGpuStillWidth || laidOutWidth > kMaxGpuStillWidth ||
         int64_t{settings.output.width} * settings.output.height > kMaxGpuStillPixels;
}

// What the CPU would refuse is not offered to the GPU either.
bool KroOptraImpl_CUDA::IsReadyForGpu() const {
  // Having no map is fine, but a map must match the current output size, as one made for an
  // earlier size does not fit the frame.
  const KroCoordinateFullMap* map = m_core.GetMap();
  return m_formats.input != EPixelFormat::kNone && m_core.HasCalibration() &&
         (!map || map->GetSize() == Settings().output);
}

bool KroOptraImpl_CUDA::PrepareTransform() {
  const std::lock_guard lock(m_transformMutex);
  // The CPU side is set up even when the GPU will do the work, since any frame may fall back on
  // it.
  if (!m_core.SetupOptraTransform(m_formats.input)) return false;
  // A picture too large for the GPU counts as prepared, because TryOnGpu will pass it on to the
  // CPU.
  return !m_pOptraCUDA || IsGpuSizeUnsupported() || m_pOptraCUDA->Prepare(&kBlankFrameRecord);
}

// Calls `transform` with the GPU object. False means either that the GPU was not tried or that it
// failed, and callers treat both alike. The mutex is released on return, so the CPU path that
// follows can take it in its turn.
template <typename Transform>
bool KroOptraImpl_CUDA::TryOnGpu(Transform transform) {
  const std::lock_guard lock(m_transformMutex);
  if (!m_pOptraCUDA || IsGpuSizeUnsupported() || !IsReadyForGpu()) return false;
  // Starts after the refusals, so frames that go straight to the CPU are not timed here.
  const ScopedTiming timing(m_timing.transforms);
  if (transform(*m_pOptraCUDA)) return true;
  DebugPrint("m_pOptraCUDA->OpticalTransformImage return false \n");
  return false;
}

bool KroOptraImpl_CUDA::TransformImageWithMap(const void* source, void* destination, ELayout layout,
                                              int64_t frameTag) {
  if (!source || !destination) return false;
  const auto onGpu = [&](abi::OptraGpuObject& gpu) {
    return gpu.OpticalTransformImage(source, destination, static_cast<int32_t>(layout), kNoMap);
  };
  // The frame tag is of use to the CPU path only; the library is not given it.
  return TryOnGpu(onGpu) ||
         KroOptraImpl::TransformImageWithMap(source, destination, layout, frameTag);
}

bool KroOptraImpl_CUDA::TransformImageObjectAlloc(const void* source, KroImageObject& destination,
                                                  int64_t frameTag) {
  return TransformImageObjectGpu(source, destination, frameTag, kBlankFrameRecord);
}

bool KroOptraImpl_CUDA::TransformImageObjectGpu(const void* source, KroImageObject& destination,
                                                int64_t frameTag,
                                                const abi::GpuFrameRecord& record) {
  if (!source || !destination.GetData()) return false;
  // The lambda captures by reference, which is sound because TryOnGpu calls it before returning
  // and does not keep it.
  const auto onGpu = [&](abi::OptraGpuObject& gpu) {
    return gpu.TransformImageObject(source, &destination, kNoMap, &record);
  };
  // The CPU cannot write into the GPU's memory, where a YCbCr object lies.
  return TryOnGpu(onGpu) ||
         (destination.kind != ImageKind::kYCbCr &&
          KroOptraImpl::TransformImageObjectAlloc(source, destination, frameTag));
}

bool KroOptraImpl_CUDA::TransformImageObjectPair(const KroImageObject& source,
                                                 KroImageObject& destination, int64_t frameTag) {
  return TransformYCbCrObject(source, destination, frameTag, kBlankFrameRecord);
}

bool KroOptraImpl_CUDA::TransformYCbCrObjectDefault(const KroImageObject& source,
                                                    KroImageObject& destination,
                                                    const abi::GpuFrameRecord& record) {
  return TransformYCbCrObject(source, destination, kNoFrameTag, record);
}

bool KroOptraImpl_CUDA::TransformYCbCrObject(const KroImageObject& source,
                                             KroImageObject& destination, int64_t frameTag,
                                             const abi::GpuFrameRecord& record) {
  if (!source.GetData() || !destination.GetData()) return false;
  const auto onGpu = [&](abi::OptraGpuObject& gpu) {
    return gpu.TransformYCbCrObject(&source, &destination, kNoMap, &record);
  };
  return TryOnGpu(onGpu) || TransformYCbCrObjectOnCpu(source, destination, frameTag);
}

// The fallback for object pairs. A YCbCr destination takes three steps: render to RGB in ordinary
// memory, encode to the destination's sub-format, and upload the result through the GPU object.
bool KroOptraImpl_CUDA::TransformYCbCrObjectOnCpu(const KroImageObject& source,
                                                  KroImageObject& destination, int64_t frameTag) {
  if (destination.kind != ImageKind::kYCbCr) {
    // Handed over before the mutex is taken here, so the base class does its own locking.
    return KroOptraImpl::TransformImageObjectPair(source, destination, frameTag);
  }
  const EPixelFormat format = IntermediateFormat(source, destination);
  // Without the GPU object there is nothing to upload with, so rendering would be wasted.
  if (!m_pOptraCUDA || format == EPixelFormat::kNone) return false;

  // Held through all three steps, because RenderRgb may replace the engine's views for the length
  // of a frame.
  const std::lock_guard lock(m_transformMutex);
  const FrameBuffer rgb = RenderRgb(source, destination, format);
  if (!rgb.data) return false;

  const RGBtoYCbCrSettings settings = {.width = destination.width,
                                       .height = destination.height,
                                       .matrix = destination.matrix,
                                       .inputFullRange = source.fullRange,
                                       .outputFullRange = destination.fullRange};
  const FrameBuffer frame = format == EPixelFormat::kRgb24
                                ? m_encoder.Rgb24ToNV12(settings, rgb.data.get())
                                : m_encoder.Rgb48ToPlanar444(settings, rgb.data.get());
  // The encoded frame must fill the destination exactly. An unpadded NV12 frame of 1920 x 1080 has
  // 3110400 bytes; an object of any other size is refused before anything is uploaded.
  return frame.data && frame.size == destination.GetSize() &&
         m_pOptraCUDA->UploadYCbCrFrame(destination.GetData(), frame.data.get(), frame.size);
}

// The frame at the size and layout of `destination`; no data on failure. Under the transform mutex.
FrameBuffer KroOptraImpl_CUDA::RenderRgb(const KroImageObject& source,
                                         const KroImageObject& destination, EPixelFormat format) {
  const bool hadViews = HasViews();
  // Views that the engine already has are used as they are, so their output format must be the one
  // wanted.
  if (hadViews && m_formats.output != format) return {};
  // Checked before the sides are narrowed to int and multiplied into a buffer size.
  if (destination.width > kMaxPictureSide || destination.height > kMaxPictureSide) return {};
  const PictureSize size = {static_cast<int>(destination.width),
                            static_cast<int>(destination.height)};
  const int rowBytes = static_cast<int>(MinimumRowBytes(format, size.width));
  FrameBuffer rgb = FrameBuffer::Allocate(destination.height * rowBytes);

  // Views that stayed would let a later transform write RGB into a caller's YCbCr frame.
  if (!hadViews) CreateViews(format);
  // The result is kept, not returned at once, so that the temporary views are dropped after a
  // failure too.
  const bool rendered = Render(PictureOf(source), {rgb.data.get(), size, rowBytes},
                               ELayout{destination.layout}, m_core.GetMap());
  if (!hadViews) CreateViews(EPixelFormat::kNone);
  // Inside a conditional expression a local is not moved by itself, so the move is spelled out.
  return rendered ? std::move(rgb) : FrameBuffer();
}

}  // namespace vyr
