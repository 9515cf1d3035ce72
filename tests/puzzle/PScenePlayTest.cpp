#include "puzzle/PScenePlay.h"

#include <gtest/gtest.h>

#include <utility>

#include "LevelFixture.h"
#include "platform/Anchor.h"
#include "platform/Screen.h"
#include "puzzle/PHudTemplates.h"

namespace {

// The level scene as the game builds it, on a device whose screen reports a safe area.
class PScenePlayTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    RegisterHudTemplates(engine().templates());
    PScenePlay::RegisterScene(engine().scenes());
  }
  void TearDown() override {
    PScenePlay::NextLevel() = {};
    LevelFixture::TearDown();
  }

  void Enter(platform::Screen::Rect safeArea) {
    backend().SetSafeArea(safeArea);
    PScenePlay::NextLevel().map = Level(kThree);
    engine().scenes().LoadScene(PScenePlay::kSceneName);
    Frames(2);  // loaded at the end of the first, drawn in the second
  }
  // The height of the object on the screen, once its anchor has placed it.
  float Height(std::string_view path) { return world().Find(path)->transform().position().y; }
};

TEST_F(PScenePlayTest, TheTopHudAndTheGroundGoBelowTheNotchAndTheBottomHudAboveTheHomeBar) {
  struct Case {
    platform::Screen::Rect safeArea;
    float top;     // how far the top HUD and the ground move down
    float bottom;  // how far the bottom HUD moves up
  };
  const platform::Screen screen;
  const Case cases[] = {
      {{0, 0, screen.width, screen.height}, 0, 0},
      {{0, 34, screen.width, screen.height - 88}, 88, 34},
      {{0, 0, screen.width, screen.height - 47.5f}, 47.5f, 0},
  };
  const float top = platform::Anchor::SidePoint(platform::Anchor::Side::Top).y;
  const float bottom = platform::Anchor::SidePoint(platform::Anchor::Side::Bottom).y;
  float ground = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    Enter(c.safeArea);
    ASSERT_NE(world().Find(PScenePlay::kGroundName), nullptr);
    if (c.top == 0) {
      ground = Height(PScenePlay::kGroundName);
      EXPECT_LT(ground, top) << "the ground lies under the top HUD";
    }
    EXPECT_FLOAT_EQ(Height("Panel (HUD)/Anchor (Top)"), top - c.top);
    EXPECT_FLOAT_EQ(Height("Panel (HUD)/Anchor (Bottom)"), bottom + c.bottom);
    EXPECT_FLOAT_EQ(Height(PScenePlay::kGroundName), ground - c.top);
  }
}

}  // namespace
