// The CPU engine's transforms and previews.
#include "optra/optra_impl.h"
#include "optra/preview.h"
#include "optra/scoped_timing.h"

namespace vyr {
namespace {

// A limit of SwapLeftRightChecked only; SwapLeftRight does not apply it.
constexpr int kMinPreviewWidth = 100;
constexpr int kMinSourceWidth = 2;  // A pixel for each half, a sample of each chroma kind.

bool Covers(PictureSize size, PictureSize needed) {
  return size.width >= needed.width && size.height >= needed.height;
}

// Points a view at a picture for as long as it lives.
class Attachment {
 public:
  // The const is cast away because Attach takes writable memory, for the source view as well as
  // the destination.
  Attachment(CPackedImage& view, const void* data, PictureSize size, int rowBytes) : m_view(view) {
    view.Attach(const_cast<void*>(data), size.width, size.height, rowBytes);
  }
  // Not copyable: the destructor of a copy would detach the view while the original still needs
  // it.
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  // Runs however the scope is left, so the view does not keep a pointer to memory the caller may
  // free after the call.
  ~Attachment() { m_view.SetData(nullptr); }

 private:
  CPackedImage& m_view;
};

}  // namespace

// Takes the transform mutex, so the core is not set up again in the middle of a frame.
// SetInputSize calls it for each new size, and therefore must not run with the mutex held.
bool KroOptraImpl::PrepareTransform() {
  const std::lock_guard lock(m_transformMutex);
  return m_core.SetupOptraTransform(m_formats.input);
}

bool KroOptraImpl::TransformImage(const void* source, void* destination, int width, int height,
                                  int destinationRowBytes) {
  return TransformImageStride(source, destination, width, height, destinationRowBytes, kNoFrameTag);
}

// The frame tag is not used. The source's row bytes are those set earlier, or packed ones when
// none were set.
bool KroOptraImpl::TransformImageStride(const void* source, void* destination, int width,
                                        int height, int destinationRowBytes, int64_t) {
  return TransformImageRaw(source, GetInputSize().rowBytes, destination, width, height,
                           destinationRowBytes);
}

// The given size and row bytes become the engine's output settings and stay so after the call;
// GetOutputMode then reports them. The null map makes Render work through a projector even when
// the core has a map.
bool KroOptraImpl::TransformImageRaw(const void* source, int sourceRowBytes, void* destination,
                                     int width, int height, int destinationRowBytes) {
  const std::lock_guard lock(m_transformMutex);
  if (!source || !destination || !IsUsableSize({width, height})) return false;
  // Packed rows are as wide as the caller says, also where the layout would double them.
  const int rowBytes = RowBytesOrPacked(destinationRowBytes, m_formats.output, width);
  const ELayout layout = Settings().layout;
  return SetOutputMode(Settings().mode, width, height, rowBytes, layout) &&
         Render(SourceAt(source, sourceRowBytes), DestinationAt(destination), layout, nullptr);
}

bool KroOptraImpl::TransformImageWithMap(const void* source, void* destination, ELayout layout,
                                         int64_t) {
  return TransformImageWithMapRaw(source, GetInputSize().rowBytes, destination, layout);
}

// Output size and mode come from the last SetOutputMode. The destination is sized by the stored
// layout, and CanRender then checks that it is large enough for the layout given here.
bool KroOptraImpl::TransformImageWithMapRaw(const void* source, int sourceRowBytes,
                                            void* destination, ELayout layout) {
  return RenderWithMap(SourceAt(source, sourceRowBytes), DestinationAt(destination), layout);
}

bool KroOptraImpl::TransformImageObject(const KroImageObject& source, KroImageObject& destination) {
  return TransformImageObjectPair(source, destination, kNoFrameTag);
}

bool KroOptraImpl::TransformImageObjectAlloc(const void* source, KroImageObject& destination,
                                             int64_t) {
  return RenderIntoObject(SourceAt(source, GetInputSize().rowBytes), destination);
}

bool KroOptraImpl::TransformImageObjectPair(const KroImageObject& source,
                                            KroImageObject& destination, int64_t) {
  return RenderIntoObject(PictureOf(source), destination);
}

KroOptraImpl::Picture KroOptraImpl::PictureOf(const KroImageObject& object) {
  // The sides and row bytes are limited before they are multiplied or narrowed to int. The product
  // has to fit in the object's memory, last row included at full length.
  const bool sound = object.width <= kMaxPictureSide && object.height <= 2 * kMaxPictureSide &&
                     object.rowBytes <= INT32_MAX &&
                     object.rowBytes * object.height <= object.GetSize();
  // The empty picture has null data, which CanRender refuses, so callers need no check of their
  // own.
  if (!sound) return {};
  return {object.GetData(),
          {static_cast<int>(object.width), static_cast<int>(object.height)},
          static_cast<int>(object.rowBytes)};
}

// The objects' row bytes become the engine's.
bool KroOptraImpl::RenderIntoObject(const Picture& source, KroImageObject& destination) {
  const Picture picture = PictureOf(destination);
  if (!RenderWithMap(source, picture, ELayout{destination.layout})) return false;
  // Reached only after a rendered frame; a refused one keeps the old counts. Later calls that take
  // plain pointers use these as their row bytes.
  m_formats.inputRowBytes = source.rowBytes;
  m_formats.outputRowBytes = picture.rowBytes;
  return true;
}

bool KroOptraImpl::RenderWithMap(const Picture& source, const Picture& destination,
                                 ELayout layout) {
  const std::lock_guard lock(m_transformMutex);
  // The map is fetched with the mutex already held, so the pointer is read and used under one
  // lock. Null is allowed and leads to a projector.
  return Render(source, destination, layout, m_core.GetMap());
}

// Gathers the conditions for a frame: views, calibration, usable sizes, and pictures that cover
// what will be read and written. Render asks it before it attaches any memory.
bool KroOptraImpl::CanRender(const Picture& source, const Picture& destination,
                             ELayout layout) const {
  const OptraSettings& settings = Settings();
  if (!HasViews() || !m_core.HasCalibration()) return false;
  if (!IsUsableSize(settings.input) || !IsUsableSize(settings.output)) return false;

  const EPixelFormat format = m_sourceView->GetFormat();
  const auto holds = [format](const Picture& picture, PictureSize size) {
    return picture.data && Covers(picture.size, size) &&
           picture.rowBytes >= MinimumRowBytes(format, picture.size.width);
  };
  // The placement depends on the format as well as the layout, and both the check for a known
  // layout and the destination's size use the result.
  const ELayout placement = PlacementOf(format, layout);
  return IsKnownLayout(placement) &&
         holds(destination, DestinationSize(settings.output, placement)) &&
         holds(source, settings.input) && source.size.width >= kMinSourceWidth &&
         int64_t{source.rowBytes} * source.size.height <= kMaxSourceBytes;
}

bool KroOptraImpl::Render(const Picture& source, const Picture& destination, ELayout layout,
                          const KroCoordinateFullMap* map) {
  if (!CanRender(source, destination, layout)) return false;
  // A map serves only the output size it was made for. One of another size fails the frame; there
  // is no fallback to a projector.
  if (map && map->GetSize() != Settings().output) return false;
  // Done once the frame is accepted and before CreateProjector, so the projector is made after the
  // settings have been applied.
  m_core.ApplyOptraSettings();

  const Attachment in(*m_sourceView, source.data, source.size, source.rowBytes);
  const Attachment out(*m_destinationView, destination.data, destination.size,
                       destination.rowBytes);
  // Starts after the checks, so refused frames are not measured, while making the projector is.
  const ScopedTiming timing(m_timing.transforms);
  const std::unique_ptr<RowProjector> projector = map ? nullptr : m_core.CreateProjector();
  // The pool gets references to the views and a bare pointer to the projector, all of which end
  // with this function. Run must therefore not return before the last row is finished.
  m_framePool.Run({.source = *m_sourceView,
                   .destination = *m_destinationView,
                   .outputFormat = m_formats.output,
                   .output = Settings().output,
                   .layout = layout,
                   .map = map,
                   .projector = projector.get()});
  return true;
}

// The index is ignored, so the answer equals that of TransformPointWithParam.
std::optional<PixelPosition> KroOptraImpl::TransformPoint(int, int column, int row) const {
  return m_core.TransformPoint(column, row);
}

std::optional<PixelPosition> KroOptraImpl::TransformPointWithParam(int column, int row) const {
  return m_core.TransformPoint(column, row);
}

bool KroOptraImpl::SwapLeftRight(const PreviewRequest& request) {
  // A single-lens picture has no halves to exchange, so it is cropped instead. Both ways run on
  // the preview pool.
  return m_core.GetLensType() == LensType::kSingle ? CropSingleLens(request, m_previewPool)
                                                   : SwapLeftRightHalves(request, m_previewPool);
}

bool KroOptraImpl::SwapLeftRightChecked(const void* source, void* destination, int step, int width,
                                        int height, int destinationRowBytes) {
  const InputGeometry input = GetInputSize();
  // The step is checked first because the next line divides by it.
  if (!IsOfferedStep(step) || width < kMinPreviewWidth) return false;
  // The preview's size must match exactly: an input 5760 wide at step 4 asks for 1440 by 720.
  if (width != input.width / step || height != width / 2) return false;
  return SwapLeftRight({.format = m_formats.input,
                        .source = source,
                        .sourceWidth = input.width,
                        .sourceHeight = input.height,
                        .sourceRowBytes = input.rowBytes,
                        .destination = destination,
                        .step = step,
                        .width = width,
                        .height = height,
                        .rowBytes = RowBytesOrPacked(destinationRowBytes, m_formats.input, width)});
}

}  // namespace vyr
