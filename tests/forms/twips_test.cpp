/*
 * Tests that `pixelsFromTwips` scales twips by dpi over 1440 and rounds halves away from zero. For
 * example, 7.5 twips at 96 dpi is 0.5 px and gives 1, -7.5 gives -1, and 7 gives about 0.47 and so
 * 0.
 */
#include "forms/twips.h"

#include <gtest/gtest.h>

namespace zelbor::forms {
namespace {

TEST(Twips, ScaleWithTheDpiRoundedToTheNearestPixel) {
  const struct {
    double twips;
    double dpi;
    int pixels;
  } cases[] = {{15, 96, 1},    {3000, 96, 200},  {3000, 144, 300},   {3000, 192, 400},
               {7, 96, 0},     {8, 96, 1},       {10, 144, 1},       {0, 192, 0},
               {7.5, 96, 1},   {22.5, 96, 2},    {1710.55, 96, 114}, {15, 120, 1},
               {-7.5, 96, -1}, {3000, 96.5, 201}};
  for (const auto& c : cases) {
    EXPECT_EQ(pixelsFromTwips(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
  }
}

}  // namespace
}  // namespace zelbor::forms
