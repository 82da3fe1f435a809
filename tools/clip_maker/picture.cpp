/*
 * Converts 16-bit red, green and blue planes to the bytes that an encoder takes, either packed RGB
 * or separate Y, Cb and Cr planes, and adds noise on the way. The work is split by rows over the
 * pool; each task writes only its own rows, so none has to wait for another. The noise comes from
 * one shared table, and a hash of row and seed picks where each row starts in it, so the result
 * does not depend on the order of the tasks.
 */
#include "tools/clip_maker/picture.h"

#include <algorithm>
#include <span>

#include "foundation/parallel_for.h"
#include "tools/clip_maker/colour_space.h"

namespace vyr::clip_maker {
namespace {

// Each row of each frame takes its own stretch of one long run of near-Gaussian numbers with a
// deviation of 1.
const float* NoiseRow(Noise noise, size_t row) {
  constexpr size_t kStarts = 1 << 16;
  static const std::vector<float> kRun = [] {
    // The extra numbers let a row that begins at the last start still read its full width, which
    // must not exceed kLargestSide.
    std::vector<float> run(kStarts + kLargestSide);
    for (int64_t i = 0; float& value : run) {
      value = static_cast<float>(CellNoise(i, 1) + CellNoise(i, 2) + CellNoise(i, 3));
      ++i;
    }
    return run;
  }();
  // The division keeps the upper half of a 32-bit hash: 0x12345678 gives start 4660.
  return &kRun[Hash(static_cast<int64_t>(row), noise.seed) / kStarts];
}

template <typename Sample>
Sample Quantise(float value, int largest) {
  // Adding a half before the cut rounds to the nearest code. The clamp comes while the value is
  // still an int, so noise beyond black or white saturates instead of wrapping around: 300 becomes
  // 255.
  return static_cast<Sample>(std::clamp(static_cast<int>(value + 0.5f), 0, largest));
}

// Turns red, green and blue codes into one of Y, Cb and Cr.
struct Weights {
  float red, green, blue, offset;

  float operator()(int r, int g, int b) const {
    return red * static_cast<float>(r) + green * static_cast<float>(g) +
           blue * static_cast<float>(b) + offset;
  }
};

// With kRowsPerChroma at 2 a chroma sample covers two by two pixels, with 1 it covers two pixels
// of one row. The width must be even and the height a multiple of kRowsPerChroma.
template <typename Sample, int kBits, size_t kRowsPerChroma>
class YCbCrConverter {
 public:
  YCbCrConverter(const Picture& picture, Noise noise, bool fullRange)
      : m_picture(picture), m_width(picture.width), m_noise(noise) {
    constexpr float kRed = 0.2126f, kGreen = 0.7152f, kBlue = 0.0722f;
    // Maps white to the top of the luma range. In 10 bits with limited range that is 219 * 4 + 64
    // = 940, with full range 1023.
    const float luma = (fullRange ? kLargest : 219.0f * kStep) / kWhiteCode;
    // The last divisor is the number of pixels under a chroma sample, since the weights are
    // applied to their sum and not to their mean.
    const float chroma =
        (fullRange ? kLargest : 224.0f * kStep) / kWhiteCode / (2 * kRowsPerChroma);
    // Scales the colour differences so that pure blue reaches exactly half the chroma range above
    // the middle: 128 + 112 = 240 in 8 bits of limited range. Grey stays at 128, because the
    // weights of each difference add up to zero.
    const float cb = chroma / (2 * (1 - kBlue));
    const float cr = chroma / (2 * (1 - kRed));
    m_y = {kRed * luma, kGreen * luma, kBlue * luma, fullRange ? 0.0f : 16.0f * kStep};
    m_chroma = {{{-kRed * cb, -kGreen * cb, (1 - kBlue) * cb, 128 * kStep},
                 {(1 - kRed) * cr, -kGreen * cr, -kBlue * cr, 128 * kStep}}};
  }

  void Convert(KroQueueThread& pool, std::vector<uint8_t>& planes) const {
    const size_t lumaSize = m_width * m_picture.height;
    const size_t chromaSize = lumaSize / (2 * kRowsPerChroma);
    // A picture of 640x360 in 4:2:0 has 230400 luma samples and twice 57600 chroma samples, 345600
    // bytes in all.
    planes.resize((lumaSize + 2 * chromaSize) * sizeof(Sample));
    auto* const samples = reinterpret_cast<Sample*>(planes.data());
    ParallelFor(pool, m_picture.height / kRowsPerChroma, [&](size_t band) {
      const size_t top = band * kRowsPerChroma;
      for (size_t row = top; row < top + kRowsPerChroma; ++row)
        LumaRow(row, samples + row * m_width);
      Sample* const cb = samples + lumaSize + band * (m_width / 2);
      ChromaRow(top, m_chroma[0], cb);
      ChromaRow(top, m_chroma[1], cb + chromaSize);
    });
  }

 private:
  static constexpr int kLargest = (1 << kBits) - 1;
  static constexpr int kStep = 1 << (kBits - 8);  // Of one 8-bit code.

  std::array<const uint16_t*, 3> Rows(size_t row) const {
    const auto& planes = m_picture.planes;
    return {&planes[0][row * m_width], &planes[1][row * m_width], &planes[2][row * m_width]};
  }

  void LumaRow(size_t row, Sample* __restrict out) const {
    const auto [red, green, blue] = Rows(row);
    const float* const noise = NoiseRow(m_noise, row);
    // The deviation is given in 8-bit codes, so 1.5 becomes 6 in 10 bits.
    const auto deviation = static_cast<float>(m_noise.deviation * kStep);
    for (size_t x = 0; x < m_width; ++x) {
      out[x] = Quantise<Sample>(m_y(red[x], green[x], blue[x]) + deviation * noise[x], kLargest);
    }
  }

  // Adds no noise: grey noise changes the luma alone.
  void ChromaRow(size_t top, Weights weights, Sample* __restrict out) const {
    const auto [red, green, blue] = Rows(top);
    const auto sum = [width = m_width](const uint16_t* block) {
      return block[0] + block[1] + (kRowsPerChroma == 2 ? block[width] + block[width + 1] : 0);
    };
    for (size_t x = 0; x < m_width / 2; ++x) {
      out[x] = Quantise<Sample>(weights(sum(red + 2 * x), sum(green + 2 * x), sum(blue + 2 * x)),
                                kLargest);
    }
  }

  // Borrowed, so the picture must outlive the converter.
  const Picture& m_picture;
  size_t m_width;
  Noise m_noise;
  Weights m_y;
  std::array<Weights, 2> m_chroma;  // Of the sum over a chroma sample's pixels.
};

}  // namespace

std::vector<uint8_t> ToRgb24(const Picture& picture, Noise noise, KroQueueThread& pool) {
  const size_t width = picture.width;
  std::vector<uint8_t> pixels(width * picture.height * 3);
  ParallelFor(pool, picture.height, [&](size_t row) {
    // One noise value serves all three colours of a pixel, which keeps the grain grey.
    const float* const grain = NoiseRow(noise, row);
    for (size_t x = 0, pixel = row * width; x < width; ++x, ++pixel) {
      for (size_t plane = 0; plane < 3; ++plane) {
        const float code = picture.planes[plane][pixel] * (255.0f / kWhiteCode);
        pixels[3 * pixel + plane] =
            Quantise<uint8_t>(code + static_cast<float>(noise.deviation) * grain[x], 255);
      }
    }
  });
  return pixels;
}

void ToYCbCr(const Picture& picture, Noise noise, const Recipe& recipe, KroQueueThread& pool,
             std::vector<uint8_t>& planes) {
  if (recipe.format == Format::kHevc) {
    YCbCrConverter<uint16_t, 10, 1>(picture, noise, recipe.fullRange).Convert(pool, planes);
  } else {
    YCbCrConverter<uint8_t, 8, 2>(picture, noise, recipe.fullRange).Convert(pool, planes);
  }
}

}  // namespace vyr::clip_maker
