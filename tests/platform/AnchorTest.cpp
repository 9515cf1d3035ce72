/*
 * Checks where an anchored object ends up in scene coordinates, with and without a target. The
 * screen is 720 by 1280 around the origin, so its edges lie at 360 and 640 either way. The tests
 * move the parent or the target by hand and then run frames, in which the anchor places its object
 * again.
 */
#include <gtest/gtest.h>

#include "platform/Anchor.h"
#include "support/EngineFixture.h"

namespace {

using platform::Anchor;

class AnchorTest : public testing_support::EngineFixture {};

TEST_F(AnchorTest, AnAnchoredObjectStandsAtItsSideOfTheScreenWhereverItsParentIs) {
  struct Case {
    Anchor::Side side;
    platform::Vec2 offset;
    platform::Vec2 expected;
  };
  // Edge plus offset: Top gives 640 - 60 = 580, BottomLeft gives -360 + 20 = -340 and -640 + 30 =
  // -610.
  const Case cases[] = {
      {Anchor::Side::Top, {0, -60}, {0, 580}},
      {Anchor::Side::BottomLeft, {20, 30}, {-340, -610}},
      {Anchor::Side::Right, {}, {360, 0}},
  };
  platform::GameObject& panel = world().Create("Panel (HUD)");
  panel.transform().SetLocalPosition({100, -50, 0});
  for (const Case& c : cases) {
    platform::GameObject& object = world().Create("Anchored", &panel);
    object.AddComponent<Anchor>(c.side, c.offset);
    const platform::Vec3 shown = object.transform().position();
    EXPECT_FLOAT_EQ(shown.x, c.expected.x);
    EXPECT_FLOAT_EQ(shown.y, c.expected.y);
    panel.transform().SetLocalPosition({-40, 70, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(object.transform().position().y, c.expected.y) << "placed again after a move";
  }
}

// With a target the side is that of the target's space: the object follows the target, not its
// own parent, and stands on the screen again once the target is gone.
TEST_F(AnchorTest, AnObjectAnchoredToATargetFollowsTheTargetAndNotItsParent) {
  platform::GameObject& layer = world().Create("Panel (Layer)");
  layer.transform().SetLocalPosition({10, 20, 0});
  platform::GameObject& parent = world().Create("Content");
  platform::GameObject& object = world().Create("Anchored", &parent);
  auto& anchor = object.AddComponent<Anchor>(Anchor::Side::Top, platform::Vec2{0, -100});
  anchor.target = &layer;
  Frames(1);
  EXPECT_FLOAT_EQ(object.transform().position().x, 10);
  // The layer's own height is added: 20 + 640 - 100 = 560.
  EXPECT_FLOAT_EQ(object.transform().position().y, 560);

  // Parent and target move apart, so the result tells which of them was followed: 40 + 540 = 580.
  parent.transform().SetLocalPosition({0, 300, 0});
  layer.transform().SetLocalPosition({-30, 40, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(object.transform().position().x, -30) << "with the target, not the parent";
  EXPECT_FLOAT_EQ(object.transform().position().y, 580);

  // The parent still stands at 300, yet the height falls back to 640 - 100 = 540.
  world().Destroy(layer);
  Frames(2);
  EXPECT_FLOAT_EQ(object.transform().position().y, 540) << "on the screen once the target is gone";
}

}  // namespace
