/*
 * Checks how window pixels and scene units convert into each other: one scale for both axes, bars
 * where the window's shape differs from the design screen, and y turned over.
 */
#include "platform/sdl/ScreenMapping.h"

#include <gtest/gtest.h>

namespace {

using platform::ScreenMapping;
using platform::Vec2;

TEST(ScreenMappingTest, FitsTheDesignScreenAndCentresItBetweenBars) {
  struct Case {
    int width;
    int height;
    float scale;
    ScreenMapping::PixelRect viewport;
  };
  // The smaller of width / 720 and height / 1280 is the scale. For 1920 by 1080 that is 1080 /
  // 1280 = 0.84375; the width 607.5 rounds to 608, and half of the remaining 1312 is the bar of
  // 656.
  const Case cases[] = {
      {540, 960, 0.75f, {0, 0, 540, 960}},
      {720, 1280, 1, {0, 0, 720, 1280}},
      {1920, 1080, 0.84375f, {656, 0, 608, 1080}},  // landscape: bars at the sides
      {540, 1200, 0.75f, {0, 120, 540, 960}},       // taller: bars above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const ScreenMapping mapping(c.width, c.height);
    EXPECT_FLOAT_EQ(mapping.scale(), c.scale);
    const ScreenMapping::PixelRect v = mapping.viewport();
    EXPECT_EQ(v.x, c.viewport.x);
    EXPECT_EQ(v.y, c.viewport.y);
    EXPECT_EQ(v.w, c.viewport.w);
    EXPECT_EQ(v.h, c.viewport.h);
    // The design screen's top-left corner lands on the viewport's.
    const Vec2 corner = mapping.ToPixels({-360, 640});
    EXPECT_NEAR(corner.x, v.x, 1);
    EXPECT_NEAR(corner.y, v.y, 1);
    const Vec2 back = mapping.ToScene(mapping.ToPixels({140, -210}));
    EXPECT_NEAR(back.x, 140, 1e-3);
    EXPECT_NEAR(back.y, -210, 1e-3);
  }
}

TEST(ScreenMappingTest, APointerMovementDownTheWindowIsAMovementDownTheScene) {
  const ScreenMapping mapping(540, 960);
  // A movement is only scaled and turned over, with no offset: 75 / 0.75 = 100.
  const Vec2 delta = mapping.DeltaToScene({0, 75});
  EXPECT_FLOAT_EQ(delta.x, 0);
  EXPECT_FLOAT_EQ(delta.y, -100);
}

}  // namespace
