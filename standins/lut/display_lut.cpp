/*
 * Converts recorded R'G'B' codes to display bytes through tables that the constructor fills. Apply
 * goes from code to linear light, multiplies by a gain that depends on luminance if the curve has
 * one, changes the primaries with the matrix and looks up the display byte. Both tables over light
 * are built and read with the same index, so a change to LightIndex affects them together.
 */
#include "standins/lut/display_lut.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vyr::lut {
namespace {

// Tables over light need steps that grow with it. The exponent and the first eight mantissa bits
// of a float give just that: 256 steps to the octave.
constexpr int kDroppedMantissaBits = 15;
constexpr float kDarkest = 0x1p-30f;

// The bit patterns of positive floats rise with their values, so the shifted difference counts
// steps. Light 1 lies 30 octaves above kDarkest and gives 30 * 256 = 7680, and 0.5 gives 7424. The
// bounds keep the index inside the table, also for the negative light that a matrix can produce.
constexpr int32_t LightIndex(float light) {
  const float bounded = std::min(std::max(light, kDarkest), 1.0f);
  return (std::bit_cast<int32_t>(bounded) - std::bit_cast<int32_t>(kDarkest)) >>
         kDroppedMantissaBits;
}

// Holds `function` of the light in the middle of each step.
template <typename Entry, typename Function>
std::vector<Entry> MakeLightTable(Function function) {
  std::vector<Entry> table;
  for (int32_t index = 0; index <= LightIndex(1); ++index) {
    // This is index + 0.5 steps of 1 << 15, so the first entry stands for an offset of 16384.
    const int32_t offset = (2 * index + 1) << (kDroppedMantissaBits - 1);
    const float light = std::bit_cast<float>(std::bit_cast<int32_t>(kDarkest) + offset);
    // The middle of the last step lies above 1. Bounding it makes that entry the function of
    // exactly 1.
    table.push_back(static_cast<Entry>(function(std::min(light, 1.0f))));
  }
  return table;
}

using IndexRun = std::array<int32_t, kRunPixels>;

// `count` may be at most kRunPixels, the length of the arrays.
void IndexWeightedSum(const PixelRun<float>& light, std::array<float, 3> weights, size_t count,
                      IndexRun& indexes) {
  for (size_t x = 0; x < count; ++x) {
    indexes[x] =
        LightIndex(weights[0] * light[0][x] + weights[1] * light[1][x] + weights[2] * light[2][x]);
  }
}

}  // namespace

DisplayLut::DisplayLut(const TransferCurve& curve, const Matrix3& toBt709)
    : m_displayOfLight(MakeLightTable<uint8_t>(
          [&](double light) { return std::lround(255 * curve.toDisplay(light)); })) {
  for (int32_t code = 0; code <= kLargestCode; ++code) {
    m_lightOfCode[code] = static_cast<float>(curve.toLight(double(code) / kLargestCode));
  }
  for (size_t row = 0; row < 3; ++row) std::ranges::copy(toBt709[row], m_toBt709[row].begin());
  // Without an exponent the table stays empty, which tells Apply to leave out the gain.
  if (curve.luminanceExponent != 0) {
    m_gainOfLuminance = MakeLightTable<float>(
        [&](double luminance) { return std::pow(luminance, curve.luminanceExponent); });
  }
}

void DisplayLut::Apply(const PixelRun<int32_t>& codes, size_t count, uint8_t* rgb) const {
  PixelRun<float> light;
  for (size_t x = 0; x < count; ++x) {
    for (size_t c = 0; c < 3; ++c) light[c][x] = m_lightOfCode[codes[c][x]];
  }
  // This must come before the matrix, because the luminance weights belong to the BT.2100
  // primaries.
  if (!m_gainOfLuminance.empty()) ApplyLuminanceGain(light, count);

  PixelRun<int32_t> indexes;
  for (size_t c = 0; c < 3; ++c) IndexWeightedSum(light, m_toBt709[c], count, indexes[c]);
  const uint8_t* displayOfLight = m_displayOfLight.data();
  for (size_t x = 0; x < count; ++x) {
    for (size_t c = 0; c < 3; ++c) rgb[3 * x + c] = displayOfLight[indexes[c][x]];
  }
}

void DisplayLut::ApplyLuminanceGain(PixelRun<float>& light, size_t count) const {
  constexpr std::array kBt2100Luminance = {0.2627f, 0.6780f, 0.0593f};
  IndexRun indexes;
  IndexWeightedSum(light, kBt2100Luminance, count, indexes);
  for (size_t x = 0; x < count; ++x) {
    const float gain = m_gainOfLuminance[indexes[x]];
    // One gain for all three components keeps their ratios.
    for (auto& component : light) component[x] *= gain;
  }
}

}  // namespace vyr::lut
