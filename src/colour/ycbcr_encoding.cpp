/*
 * Checks conversion settings, allocates zeroed frame buffers and turns a matrix, two ranges and a
 * depth into the numbers that the encoding calculates with. The constructor does not check the
 * settings: a matrix other than BT.2020 is taken as BT.709, so AreValid comes first.
 */
#include "colour/ycbcr_encoding.h"

namespace vyr {
namespace {

struct Levels {
  float inputBlack, inputSpan;
  float lumaBlack, lumaSpan;
  float chromaNeutral, chromaSpan;
};

struct DepthLevels {
  Levels full;
  Levels video;
};

constexpr DepthLevels kEightBitLevels = {.full = {0, 255, 0, 255, 128, 254},
                                         .video = {16, 219, 16, 219, 128, 224}};
// Ten-bit output is made from 16-bit input, whose video levels are the output's times 64: black 64
// x 64 = 4096, span 876 x 64 = 56064.
constexpr DepthLevels kTenBitLevels = {.full = {0, 65535, 0, 1023, 512, 1022},
                                       .video = {4096, 56064, 64, 876, 512, 896}};

}  // namespace

bool RGBtoYCbCrSettings::AreValid() const {
  // Rows are counted in 32 bits, and a frame's bytes must not overflow 64.
  constexpr uint64_t kLongestSide = 1 << 30;
  // The largest frame has 2^60 pixels, and at six bytes each that still fits 64 bits. Video-range
  // input with full-range output is refused.
  return width > 0 && width <= kLongestSide && height > 0 && height <= kLongestSide &&
         (matrix == ImageMatrix::kBt709 || matrix == ImageMatrix::kBt2020) &&
         (inputFullRange || !outputFullRange);
}

FrameBuffer FrameBuffer::Allocate(size_t size) {
  FrameBuffer buffer;
  buffer.data.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
  if (buffer.data) buffer.size = size;
  return buffer;
}

YCbCrEncoding::YCbCrEncoding(const RGBtoYCbCrSettings& settings, Depth depth) {
  const bool bt2020 = settings.matrix == ImageMatrix::kBt2020;
  // Each set of weights adds up to 1, so white reaches the full luma span.
  m_kr = bt2020 ? 0.2627f : 0.2126f;
  m_kg = bt2020 ? 0.678f : 0.7152f;
  m_kb = bt2020 ? 0.0593f : 0.0722f;

  const DepthLevels& levels = depth == Depth::kTen ? kTenBitLevels : kEightBitLevels;
  const Levels& input = settings.inputFullRange ? levels.full : levels.video;
  const Levels& output = settings.outputFullRange ? levels.full : levels.video;
  m_inputBlack = input.inputBlack;
  m_inputSpan = input.inputSpan;
  m_lumaBlack = output.lumaBlack;
  m_lumaSpan = output.lumaSpan;
  m_chromaNeutral = output.chromaNeutral;
  m_chromaSpan = output.chromaSpan;
  // Taken from the full levels even for video output: 255 or 1023.
  m_largestSample = levels.full.lumaSpan;
}

}  // namespace vyr
