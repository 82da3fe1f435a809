/*
 * Parses recipe option texts and checks both outcomes: values that land in the right fields, and
 * mistakes that throw std::invalid_argument.
 */
#include "tools/clip_maker/recipe.h"

#include <gmock/gmock.h>

namespace vyr::clip_maker {
namespace {

TEST(Recipe, OptionsReachTheirFields) {
  const Recipe recipe =
      ParseRecipe("--size 320x180  --lens 101 --roll -2.5 --right-error 1,-2,3,0.5,-4");
  EXPECT_EQ(std::pair(recipe.width, recipe.height), std::pair(320, 180));
  EXPECT_TRUE(recipe.IsSingleLens());
  EXPECT_EQ(recipe.roll, -2.5);
  EXPECT_THAT(recipe.right, testing::FieldsAre(1, -2, 3, 0.5, -4));
  EXPECT_THAT(recipe.left, testing::FieldsAre(0, 0, 0, 0, 0));
}

TEST(Recipe, AMistakeIsRefusedByTheNameOfItsOption) {
  for (const std::string_view options :
       {"--speed 3", "--frames", "--frames 0", "--frames 3x", "--size 641x360", "--size 640",
        "--lens 4", "--tilt nan", "--left-error 1,2,3"}) {
    // The name is the text up to the first space, so "--size 640" must be refused with "--size" in
    // the message. For "--frames" alone, find gives npos and substr keeps the whole text.
    EXPECT_THAT([&] { ParseRecipe(options); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::HasSubstr(std::string(options.substr(0, options.find(' '))))));
  }
}

}  // namespace
}  // namespace vyr::clip_maker
