/*
 * Renders one picture of a clip into the host's frame, through the engine. Create tells the engine
 * the pixel format, so it must succeed before Render is used. Render writes straight into the
 * host's buffer, or into a working picture that is repacked afterwards when the host takes another
 * format than the source has. RenderInto then picks one of three ways: swapping the eyes without
 * conversion, transforming with a prepared map, or transforming directly. The key in m_preparedMap
 * records what the engine's map was made for.
 */
#include "host/clip/frame_renderer.h"

#include <algorithm>

#include "foundation/host_environment.h"

namespace vyr {
namespace {

EPixelFormat WorkingFormat(FourCC source) {
  if (source == kYuy2Pixels) return EPixelFormat::kYuy2;
  return source == kV216Pixels ? EPixelFormat::kV216 : EPixelFormat::kRgb24;
}

int32_t RowBytes(EPixelFormat format, PictureSize size) {
  return static_cast<int32_t>(MinimumRowBytes(format, size.width));
}

size_t PictureBytes(EPixelFormat format, PictureSize size) {
  return static_cast<size_t>(MinimumRowBytes(format, size.width)) * size.height;
}

// A small movie frame is done before many workers would have woken up.
uint32_t ActiveWorkers(ClipKind kind, PictureSize size) {
  // At 640 x 320 that is 204800 / 9000 = 22 workers, capped at the number there are; 100 x 50
  // comes to 0 and is raised to 1.
  constexpr int64_t kPixelsPerWorker = 9000;
  if (kind == ClipKind::kStill) return GetWorkerCount();
  const int64_t worthWaking = int64_t{size.width} * size.height / kPixelsPerWorker;
  return static_cast<uint32_t>(std::clamp<int64_t>(worthWaking, 1, GetWorkerCount()));
}

}  // namespace

std::unique_ptr<FrameRenderer> FrameRenderer::Create(KroOptraIF& engine,
                                                     const ClipDescription& clip) {
  auto renderer = std::make_unique<FrameRenderer>(engine, clip);
  const EPixelFormat format = renderer->m_format;
  const bool accepted = IsRgb(format) ? engine.SetRGBFormat(format)
                                      : engine.SetYCbCrFormat(format, clip.colour.fullRange);
  if (!accepted) return nullptr;

  // True for 'v216' and 'R24P' sources. Whether m_repacker is set is what later sends Render down
  // the repacking path.
  if (clip.GetOutputFourCC() != clip.sourceFourCC) {
    CThConvertFourCC& repacker = renderer->m_repacker.emplace();
    repacker.StartWorkers();
    if (!repacker.Configure(clip.sourceFourCC, clip.GetOutputFourCC())) return nullptr;
  }
  return renderer;
}

FrameRenderer::FrameRenderer(KroOptraIF& engine, const ClipDescription& clip)
    : m_engine(engine),
      m_clip(clip),
      m_format(WorkingFormat(clip.sourceFourCC)),
      m_mode(clip.lens.isSingle ? EOutputMode::kSingleEquirect : EOutputMode::kDualEquirect),
      m_layout(clip.lens.isSingle ? ELayout::kSingle : ELayout::kSideBySide) {}

bool FrameRenderer::Render(const uint8_t* source, const AppliedSettings& settings,
                           const FrameRequest& request) {
  if (m_repacker) return RenderAndRepack(source, settings, request);
  // The engine writes directly into the host's rows here, so they may be longer than the picture
  // needs but not shorter.
  if (request.rowBytes < MinimumRowBytes(m_format, request.size.width)) return false;
  return RenderInto({request.pixels, request.size, request.rowBytes}, source, settings, request);
}

bool FrameRenderer::RenderAndRepack(const uint8_t* source, const AppliedSettings& settings,
                                    const FrameRequest& request) {
  const size_t bytes = PictureBytes(m_format, request.size);
  PictureBuffer stillPicture;  // a project may hold hundreds of stills, so none keeps this
  if (m_clip.kind == ClipKind::kStill) {
    stillPicture = AllocatePictureBuffer(bytes);
  } else {
    const size_t fullBytes = PictureBytes(m_format, m_clip.GetOutputSize().value());
    // The intermediate is allocated once, for the full output size, and reused by later frames of
    // any offered size. A larger request would write past its end.
    if (bytes > fullBytes) return false;
    if (!m_intermediate) m_intermediate = AllocatePictureBuffer(fullBytes);
  }

  // The working picture has rows of the minimum length; the host's own row length matters only to
  // Convert.
  const Target working = {stillPicture ? stillPicture.get() : m_intermediate.get(), request.size,
                          RowBytes(m_format, request.size)};
  return RenderInto(working, source, settings, request) &&
         m_repacker->Convert(request.size.width, request.size.height, working.pixels,
                             request.pixels, request.rowBytes);
}

bool FrameRenderer::RenderInto(const Target& target, const uint8_t* source,
                               const AppliedSettings& settings, const FrameRequest& request) {
  if (settings.record.noConversion == 1) return RenderUnconverted(target, source);

  // Set for each converted frame, since the worthwhile number changes with the requested size.
  m_engine.SetActiveThreadCount(ActiveWorkers(m_clip.kind, target.size));
  // A map pays off only when several frames share it, so stills take the direct way, which
  // configures the engine anew for each picture.
  if (m_clip.kind == ClipKind::kMovie && request.UsesMaps()) {
    return PrepareMap(target, settings) &&
           m_engine.TransformImageWithMap(source, target.pixels, m_layout, request.frameIndex);
  }
  return ConfigureEngine(target, settings) &&
         m_engine.TransformImage(source, target.pixels, target.size.width, target.size.height,
                                 target.rowBytes);
}

bool FrameRenderer::RenderUnconverted(const Target& target, const uint8_t* source) {
  // With a full output of 5760 x 2880, a width of 1440 gives step 4 and at most 720 rows. A width
  // that is not among the offered sizes has no step and is refused.
  const auto step = m_clip.GetScaleDivisor(target.size.width);
  // A frame may end above the eyes' last row, but there is no picture for rows below it.
  if (!step || target.size.height > m_clip.GetOutputSize().value().height / *step) return false;
  return m_engine.SwapLeftRight({.format = m_format,
                                 .source = source,
                                 .sourceWidth = m_clip.sourceSize.width,
                                 .sourceHeight = m_clip.sourceSize.height,
                                 .sourceRowBytes = RowBytes(m_format, m_clip.sourceSize),
                                 .destination = target.pixels,
                                 .step = *step,
                                 .width = target.size.width,
                                 .height = target.size.height,
                                 .rowBytes = target.rowBytes});
}

bool FrameRenderer::ConfigureEngine(const Target& target, const AppliedSettings& settings) {
  // Forgotten before the engine is touched: from here on its settings may no longer match the map,
  // and if a later step fails, the next request must not find the old key.
  m_preparedMap.reset();
  settings.ApplyTo(m_engine);
  return m_engine.SetOutputMode(m_mode, target.size.width, target.size.height, target.rowBytes,
                                m_layout);
}

bool FrameRenderer::PrepareMap(const Target& target, const AppliedSettings& settings) {
  // The frame index is not part of the key, so frames of the same size, row length and settings
  // share one map. Changing any of these has it prepared again.
  const MapKey wanted = {target.size, target.rowBytes, settings};
  if (m_preparedMap == wanted) return true;
  if (!ConfigureEngine(target, settings) || !m_engine.PrepareTransform()) return false;
  // Stored only after both steps succeeded; after a failure the key stays empty and the next frame
  // tries again.
  m_preparedMap = wanted;
  return true;
}

}  // namespace vyr
