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

}  // namespace
