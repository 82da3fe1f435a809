// The shared clips that CMakeLists.txt declares. With a recipe, `Rig` (rig.h) tells where anything
// appears, slate.h reads the frame number and knows the chart's colours, and sound.h every sample.
#pragma once

#include <span>
#include <string_view>

#include "tools/clip_maker/recipe.h"

namespace vyr::test {

struct TestClip {
  std::string_view name;  // For FixturePath.
  std::string_view options;
};
std::span<const TestClip> TestClips();

// Throws for a name that is not among them.
clip_maker::Recipe RecipeOf(std::string_view name);

}  // namespace vyr::test
