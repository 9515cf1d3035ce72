#include <gtest/gtest.h>

#include <algorithm>

#include "SdlFixture.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/PanelDepth.h"
#include "platform/ProgressBar.h"

namespace {

using platform::Vec2;
using testing_support::SdlFixture;

class SceneRendererTest : public SdlFixture {
 protected:
  SceneRendererTest() { RememberEmptyFrame(); }
};

TEST_F(SceneRendererTest, ASpriteIsDrawnWhereTheMappingPutsItInItsColour) {
  AddSprite("Red", {140, -210});
  Frames(1);
  EXPECT_EQ(ColorAt({140, -210}), 0xFF0000u);
  EXPECT_EQ(ColorAt({140 + 30, -210 + 30}), 0xFF0000u);
  EXPECT_EQ(ColorAt({140 + 40, -210}), EmptyAt({140 + 40, -210}));
  EXPECT_EQ(ColorAt({140, -210 + 40}), EmptyAt({140, -210 + 40})) << "y points up";
  // 540 by 960 pixels show the 720 by 1280 design screen at 0.75 pixels per unit.
  EXPECT_EQ(canvas.PixelAt(270 + 105, 480 + 157), 0xFF0000u);
}

TEST_F(SceneRendererTest, SpritesOfDifferentNamesDifferInColour) {
  struct Case {
    const char* a;
    const char* b;
  };
  for (const Case& c : {Case{"Red", "Blue"}, Case{"Pet_Green_1", "Red"},
                        Case{"Pet_Yellow", "Pet_Purple"} /* no rows: colours of their own */}) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    platform::Sprite& a = AddSprite(c.a, {-35, 0});
    platform::Sprite& b = AddSprite(c.b, {35, 0});
    Frames(1);
    EXPECT_NE(ColorAt({-35, 0}), ColorAt({35, 0}));
    EXPECT_NE(ColorAt({-35, 0}), EmptyAt({-35, 0}));
    world().Destroy(a.gameObject());
    world().Destroy(b.gameObject());
  }
}

TEST_F(SceneRendererTest, HigherDepthsAreDrawnOverLowerOnesThenTreeOrder) {
  platform::Sprite& red = AddSprite("Red", {0, 0});
  AddSprite("Blue", {0, 0});
  Frames(1);
  EXPECT_EQ(ColorAt({0, 0}), 0x0000FFu) << "later in tree order lies above";
  red.gameObject().AddComponent<platform::PanelDepth>(3);
  Frames(1);
  EXPECT_EQ(ColorAt({0, 0}), 0xFF0000u);
}

TEST_F(SceneRendererTest, AFilledSpriteShowsItsFillInItsDirection) {
  using Direction = platform::Sprite::FillDirection;
  struct Case {
    Direction direction;
    bool invert;
    Vec2 shown;
    Vec2 hidden;
  };
  const Case cases[] = {
      {Direction::Horizontal, false, {-30, 0}, {30, 0}},
      {Direction::Horizontal, true, {30, 0}, {-30, 0}},
      {Direction::Vertical, false, {0, -30}, {0, 30}},
      {Direction::Vertical, true, {0, 30}, {0, -30}},
      {Direction::Radial360, false, {25, 10}, {-25, 10}},  // clockwise from the top
      {Direction::Radial360, true, {-25, 10}, {25, 10}},
  };
  platform::Sprite& sprite = AddSprite("Red", {0, 0}, {100, 100});
  sprite.type = platform::Sprite::Type::Filled;
  sprite.SetFillAmount(0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction) * 2 + c.invert);
    sprite.fillDirection = c.direction;
    sprite.invertFill = c.invert;
    Frames(1);
    EXPECT_EQ(ColorAt(c.shown), 0xFF0000u);
    EXPECT_EQ(ColorAt(c.hidden), EmptyAt(c.hidden));
  }
}

TEST_F(SceneRendererTest, TintAlphaAndADisabledButtonChangeTheColour) {
  platform::Sprite& sprite = AddSprite("", {0, 0});
  sprite.color = {0, 1, 0, 1};
  Frames(1);
  EXPECT_EQ(ColorAt({0, 0}), 0x00FF00u) << "a sprite without a name is its tint";
  sprite.SetAlpha(0);
  Frames(1);
  EXPECT_EQ(ColorAt({0, 0}), EmptyAt({0, 0}));

  platform::Sprite& face = AddSprite("Red", {100, 0});
  platform::Button& button = face.gameObject().AddComponent<platform::Button>();
  button.isEnabled = false;
  Frames(1);
  const std::uint32_t greyed = ColorAt({100, 0});
  const int channels[3] = {static_cast<int>(greyed >> 16), static_cast<int>(greyed >> 8 & 0xFF),
                           static_cast<int>(greyed & 0xFF)};
  EXPECT_LT(*std::max_element(channels, channels + 3) - *std::min_element(channels, channels + 3),
            24)
      << "red turns grey: " << std::hex << greyed;
}

TEST_F(SceneRendererTest, AProgressBarFillsToItsValue) {
  platform::GameObject& object = world().Create("Bar");
  platform::ProgressBar& bar = object.AddComponent<platform::ProgressBar>();
  bar.SetValue(0.25f);
  Frames(1);
  // The default bar is 240 units wide: a quarter is filled from the left.
  const std::uint32_t filled = ColorAt({-100, 0});
  EXPECT_NE(filled, EmptyAt({-100, 0}));
  EXPECT_NE(ColorAt({50, 0}), filled);
  EXPECT_NE(ColorAt({50, 0}), EmptyAt({50, 0})) << "the track shows the rest";
}

TEST_F(SceneRendererTest, ALabelDrawsItsTextInTheCurrentLanguagesFont) {
  struct Case {
    const char* language;
    const char* text;
  };
  for (const Case& c : {Case{"English", "Mossbury"}, Case{"Korean", "모스버리"},
                        Case{"Japanese", "ねこ"}, Case{"Chinese", "苔藓"}, Case{"Thai", "สวัสดี"}}) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(engine().localization().SetLanguage(c.language));
    platform::GameObject& object = world().Create("Label");
    platform::Label& label = object.AddComponent<platform::Label>();
    label.SetText(c.text);
    label.fontSize = 60;
    label.color = {0, 0, 0, 1};
    Frames(1);
    int inked = 0;
    for (int x = 0; x < 540; ++x) {
      for (int y = 440; y < 520; ++y) {
        inked += canvas.PixelAt(x, y) != EmptyPixel(x, y);
      }
    }
    EXPECT_GT(inked, 200);
    world().Destroy(object);
  }
}

TEST_F(SceneRendererTest, ALeftAlignedLabelStartsAtTheLeftOfItsBox) {
  platform::GameObject& object = world().Create("Label");
  platform::Label& label = object.AddComponent<platform::Label>();
  label.SetText("IIIIIIII");
  label.fontSize = 60;
  label.width = 600;
  label.color = {0, 0, 0, 1};
  label.alignment = platform::Label::Alignment::Left;
  Frames(1);
  int leftmost = 540;
  for (int x = 0; x < 540 && leftmost == 540; ++x) {
    for (int y = 440; y < 520; ++y) {
      if (canvas.PixelAt(x, y) != EmptyPixel(x, y)) {
        leftmost = x;
        break;
      }
    }
  }
  // The box starts 300 units left of the centre: pixel 270 - 225.
  EXPECT_NEAR(leftmost, 45, 8);
}

}  // namespace
