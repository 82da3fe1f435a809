/*
 * Damages the bytes of a clip in a way that depends on nothing but the seed. Mutate either cuts
 * the clip short or harms it in one to eight places, and PickPlace leads most of these to the
 * structures near known markers. All choices draw from one generator in sequence, so an added,
 * removed or reordered draw changes what every later draw of that seed does.
 */
#include "tests/hostile/mutation.h"

#include <algorithm>
#include <functional>
#include <random>
#include <span>
#include <string_view>
#include <utility>

namespace vyr::test {
namespace {

using Bytes = std::span<uint8_t>;

constexpr uint32_t kTellingNumbers[] = {
    0,      1,      2,      7,       8,        0x7F,       0xFF,       0x100,      0x3FFF,
    0x7FFF, 0x8000, 0xFFFF, 0x10000, 0xFFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF8, 0xFFFFFFFF};

// What stands shortly before the numbers that size a picture, a table or a calibration.
constexpr std::string_view kLandmarks[] = {
    "mvhd", "mdhd", "elst", "stsd", "avcC",     "hvcC",     "esds",
    "pcmC", "twos", "stts", "ctts", "stss",     "stsc",     "stsz",
    "stco", "co64", "mdat", "Exif", "\xFF\xC0", "\xFF\xC4", "\xFF\xDA"};

size_t Find(Bytes bytes, std::string_view text, size_t from = 0) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())
      .find(text, from);
}

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : m_random(seed) {}

  // The limit must not be zero, so an empty clip can't be damaged. The plain remainder gives the
  // same numbers with every standard library, which the standard distributions don't promise.
  size_t Below(size_t limit) { return m_random() % limit; }

  // From some place to the clip's end.
  Bytes PickPlace(Bytes clip) {
    constexpr size_t kNearLandmark = 64, kMetadataBytes = 4096;
    const size_t anywhere = Below(clip.size());
    switch (Below(4)) {
      case 0:
        return clip.subspan(anywhere);
      case 1:
        return Near(clip, Find(clip, Below(2) ? "Exif" : "moov"), kMetadataBytes);
      default:
        const auto landmark = kLandmarks[Below(std::size(kLandmarks))];
        // Starting at a random offset reaches later occurrences too. If none follows, the first
        // one in the clip is taken.
        const size_t later = Find(clip, landmark, anywhere);
        return Near(clip, later != std::string_view::npos ? later : Find(clip, landmark),
                    kNearLandmark);
    }
  }

  void Damage(Bytes place, Bytes clip) {
    // The length is 1 to 512 bytes, and short runs are the more likely ones.
    const Bytes run = place.first(std::min(place.size(), 1 + Below(size_t{1} << Below(10))));
    switch (Below(6)) {
      case 0:
        place[0] ^= 1 << Below(8);
        break;
      case 1:
        // Adds -4 to 4. The unsigned difference wraps, but its low byte is still right.
        place[0] += Below(9) - 4;
        break;
      case 2:
        // Without std::ref the generator would be copied, and the draws would not advance the
        // original.
        std::ranges::generate(run, std::ref(m_random));
        break;
      case 3:
        CopyFromElsewhere(run, clip);
        break;
      default:
        WriteNumber(place.first(std::min<size_t>(place.size(), Below(2) ? 2 : 4)));
    }
  }

 private:
  // Without the landmark, near the clip's start.
  Bytes Near(Bytes clip, size_t landmark, size_t reach) {
    constexpr size_t kSizeField = 4;
    // Begins four bytes early, because a box in an MP4 file has its size before its name.
    const size_t start =
        landmark == std::string_view::npos ? 0 : landmark - std::min(landmark, kSizeField);
    // At least the last byte remains, so Damage can rely on place[0].
    return clip.subspan(std::min(start + Below(reach), clip.size() - 1));
  }

  void CopyFromElsewhere(Bytes run, Bytes clip) {
    const Bytes source = PickPlace(clip);
    // The two ranges may overlap, and bytes that were just written may then be copied again.
    for (size_t i = 0; i < std::min(run.size(), source.size()); ++i) run[i] = source[i];
  }

  void WriteNumber(Bytes field) {
    uint32_t number = kTellingNumbers[Below(std::size(kTellingNumbers))];
    // Lowest byte first, so a two-byte field gets only the low half: 0x10000 becomes 0.
    for (uint8_t& byte : field) byte = std::exchange(number, number >> 8);
    if (Below(4) != 0) std::ranges::reverse(field);  // Most fields are big-endian.
  }

  std::mt19937 m_random;
};

}  // namespace

void Mutate(std::vector<uint8_t>& clip, uint32_t seed) {
  Mutator mutator(seed);
  if (mutator.Below(8) == 0) {
    // A place reaches to the clip's end, so taking its length away cuts the clip where the place
    // begins.
    clip.resize(clip.size() - mutator.PickPlace(clip).size());
    return;
  }
  for (size_t count = size_t{1} << mutator.Below(4); count > 0; --count) {
    mutator.Damage(mutator.PickPlace(clip), clip);
  }
}

}  // namespace vyr::test
