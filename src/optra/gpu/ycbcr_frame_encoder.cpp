/*
 * Each method takes the converter kept for the given settings, lets it allocate the frame and then
 * fill it, and answers an empty buffer when either cannot be had.
 */
#include "optra/gpu/ycbcr_frame_encoder.h"

namespace vyr {

FrameBuffer YCbCrFrameEncoder::Rgb24ToNV12(const RGBtoYCbCrSettings& settings, const void* rgb) {
  KroRGBtoYCbCrConverter* converter = m_nv12.For(settings, CreateNV12Converter);
  if (!converter) return {};
  FrameBuffer frame = converter->AllocateBuffer();
  // Row bytes of a gapless source at three bytes a pixel: 1920 pixels give 5760.
  if (frame.data) converter->ConvertRGBtoNV12Contiguous(rgb, 3 * settings.width, frame.data.get());
  return frame;
}

FrameBuffer YCbCrFrameEncoder::Rgb48ToPlanar444(const RGBtoYCbCrSettings& settings,
                                                const void* rgb) {
  KroRGBtoYCbCrConverter2* converter = m_planar444.For(settings, CreateYCbCr444Converter);
  if (!converter) return {};
  FrameBuffer frame = converter->Allocate10BitBuffer();
  if (frame.data) {
    converter->ConvertRGB48toYCbCr444Contiguous(rgb, 6 * settings.width, frame.data.get());
  }
  return frame;
}

}  // namespace vyr
