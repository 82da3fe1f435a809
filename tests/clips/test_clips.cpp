#include "tests/clips/test_clips.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vyr::test {
namespace {

constexpr TestClip kClips[] = {
#include "test_clip_rows.inc"
};

}  // namespace

std::span<const TestClip> TestClips() { return kClips; }

clip_maker::Recipe RecipeOf(std::string_view name) {
  const TestClip* clip = std::ranges::find(kClips, name, &TestClip::name);
  if (clip == std::end(kClips)) throw std::invalid_argument("no test clip " + std::string(name));
  return clip_maker::ParseRecipe(clip->options);
}

}  // namespace vyr::test
