/*
 * Draws small scenes into the offscreen canvas of the fixture and reads pixels back to check
 * colour, order, fill, dimming, clipping and animation. A test changes the world, calls Frames to
 * draw it and only then reads ColorAt, which sees the last frame drawn. The constructor stores a
 * frame of the untouched scene, and EmptyAt and EmptyPixel answer from that copy, so "nothing is
 * drawn here" needs no fixed background colour. Places are in scene units around the centre of the
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SdlFixture.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/ClipArea.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/PanelDepth.h"
#include "platform/ProgressBar.h"

namespace {

using platform::Vec2;
using testing_support::SdlFixture;

class SceneRendererTest : public SdlFixture {
 protected:
  // This must run before a test adds its objects, or they would count as empty background.
  // EmptyPixel looks up the stored frame with at(), which throws if none was remembered.
  SceneRendererTest() { RememberEmptyFrame(); }

  // The pixels of a square of the scene around a point, as the last frame drew them.
  std::vector<std::uint32_t> Square(Vec2 centre, float half) const {
    std::vector<std::uint32_t> pixels;
    // Both ends are included: a half of 50 gives 51 by 51 samples, two units apart.
    for (float y = centre.y - half; y <= centre.y + half; y += 2) {
      for (float x = centre.x - half; x <= centre.x + half; x += 2) {
        pixels.push_back(ColorAt({x, y}));
      }
    }
    return pixels;
  }
  // A popup's root: a window of the style's colour over a hit area that takes every touch of the
  // screen, like the game's popups.
  platform::GameObject& Popup(const char* name, const char* window, Vec2 size) {
    platform::Sprite& sprite = AddSprite(window, {0, 0}, size);
    sprite.gameObject().SetName(name);
    // The size of this area is what makes the object act as a popup: the 70 by 70 hit area in the
    // dimming test darkens nothing.
    sprite.gameObject().AddComponent<platform::HitArea>(platform::ScreenMapping::kDesignSize);
    return sprite.gameObject();
  }
  // The sum of the three channels, from 0 to 765; pure red and pure green both give 255.
  static int Brightness(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 16) + (rgb >> 8 & 0xFF) + (rgb & 0xFF));
  }
};

// A block as the game's templates make it: its pictures, and beside them the animated child whose
// states the game sets.
platform::Animator& AddAnimated(platform::World& world, platform::GameObject& block) {
  // The animator sits on a child without pictures, so a hint is visible only if the renderer
  // applies the child's state to the block above it.
  auto& animator = world.Create("Animation", &block).AddComponent<platform::Animator>();
  animator.AddClip({"Idle", 1, true, {}, ""});
  animator.AddClip({"Hint", 1, true, {}, ""});
  // HintStop does not loop: after 0.1 seconds it passes to Idle by itself, whereas Hint repeats
  // until another trigger comes.
  animator.AddClip({"HintStop", 0.1f, false, {}, "Idle"});
  for (const char* state : {"Hint", "HintStop"}) {
    // Each trigger has the name of the state it leads to, so SetTrigger("Hint") enters Hint.
    animator.AddTransition({"", state, platform::AnimatorTransition::Condition::Trigger, state});
  }
  return animator;
}

TEST_F(SceneRendererTest, ASpriteIsDrawnWhereTheMappingPutsItInItsColour) {
  AddSprite("Red", {140, -210});
  Frames(1);
  EXPECT_EQ(ColorAt({140, -210}), 0xFF0000u);
  // The default side of 70 units reaches 35 from the centre, so 30 is inside the sprite and 40 is
  // outside.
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
    // At -35 and 35 the two squares only meet at x = 0, so each sampled centre belongs to one
    // sprite.
    platform::Sprite& a = AddSprite(c.a, {-35, 0});
    platform::Sprite& b = AddSprite(c.b, {35, 0});
    Frames(1);
    EXPECT_NE(ColorAt({-35, 0}), ColorAt({35, 0}));
    EXPECT_NE(ColorAt({-35, 0}), EmptyAt({-35, 0}));
    // Both go before the next pair is added, so that no sprite of an earlier case is left at the
    // sampled points.
    world().Destroy(a.gameObject());
    world().Destroy(b.gameObject());
  }
}

TEST_F(SceneRendererTest, HigherDepthsAreDrawnOverLowerOnesThenTreeOrder) {
  platform::Sprite& red = AddSprite("Red", {0, 0});
  AddSprite("Blue", {0, 0});
  Frames(1);
  EXPECT_EQ(ColorAt({0, 0}), 0x0000FFu) << "later in tree order lies above";
  // The depth goes to the sprite that tree order puts underneath, so red can come out on top only
  // through its depth.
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
  // The sprite spans -50 to 50 and is half filled, so each pair of points lies on either side of
  // the middle. For the radial fill, {25, 10} is about 68 degrees clockwise from the top, within
  // the first 180, and {-25, 10} is about 292 degrees.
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
    // Every case sets both fields, because the one sprite is reused and would keep the values of
    // the case before.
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

  // This one stands 100 units aside, clear of the first sprite, which is still in the scene.
  platform::Sprite& face = AddSprite("Red", {100, 0});
  platform::Button& button = face.gameObject().AddComponent<platform::Button>();
  button.isEnabled = false;
  Frames(1);
  const std::uint32_t greyed = ColorAt({100, 0});
  const int channels[3] = {static_cast<int>(greyed >> 16), static_cast<int>(greyed >> 8 & 0xFF),
                           static_cast<int>(greyed & 0xFF)};
  // The gap between the strongest and the weakest channel measures how colourful the pixel is: 255
  // for pure red, 0 for a perfect grey. A limit of 24 leaves room for a slight tint without fixing
  // the exact grey.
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
  // The bar runs from -120 to 120 and a quarter of it is 60 units, so the fill ends at -60: -100
  // is filled and 50 is track.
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
    // The label stands at the centre of the scene, so a band of 80 rows around row 480 is searched
    // over the full width. Any pixel that differs from the empty frame counts, soft edges
    // included.
    for (int x = 0; x < 540; ++x) {
      for (int y = 440; y < 520; ++y) {
        inked += canvas.PixelAt(x, y) != EmptyPixel(x, y);
      }
    }
    EXPECT_GT(inked, 200);
    // Without this the text of one language would be counted as ink for the next.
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
  // 540 is one past the last column and also means "nothing found yet". The break leaves only the
  // inner loop; the changed value then ends the outer one. If no text is drawn, 540 stays and
  // fails the check below.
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

TEST_F(SceneRendererTest, APopupDimsWhatLiesBelowItAndItsWindowHidesIt) {
  // Adds two half-transparent styles. The fixture's rows stay in force, as the check of red below
  // requires.
  styles.Load("name,shape,color\nGlass,rect,#00FF0080\nSmoke,rect,#FFFFFF80\n");
  const Vec2 aside{-250, 300};  // beside the windows
  // Inside the lower window, which reaches 200 units from the centre, but outside the upper one,
  // which reaches 50. It can therefore show the upper popup's dim falling on the lower window.
  const Vec2 window{100, -100};
  AddSprite("Red", aside);
  Frames(1);
  const std::uint32_t red = ColorAt(aside);
  const std::uint32_t backdrop = ColorAt({250, -500});
  ASSERT_EQ(red, 0xFF0000u);

  // A button's hit area takes only its own touches: nothing is dimmed.
  AddSprite("Blue", {250, 300}).gameObject().AddComponent<platform::HitArea>(Vec2{70, 70});
  Frames(1);
  EXPECT_EQ(ColorAt(aside), red);

  platform::GameObject& lower = Popup("Lower", "Glass", {400, 400});
  Frames(1);
  const std::uint32_t dimmedRed = ColorAt(aside);
  // Red has a brightness of 255, so the dimmed pixel must stay below 170.
  EXPECT_LT(Brightness(dimmedRed), Brightness(red) * 2 / 3);
  EXPECT_LT(Brightness(ColorAt({250, -500})), Brightness(backdrop) * 2 / 3);
  EXPECT_EQ(ColorAt(window), 0x00FF00u) << "a translucent window is drawn solid";

  platform::GameObject& upper = Popup("Upper", "Smoke", {100, 100});
  Frames(1);
  EXPECT_EQ(ColorAt({0, 0}), 0xFFFFFFu);
  EXPECT_LT(Brightness(ColorAt(window)), Brightness(0x00FF00u) * 2 / 3)
      << "the lower popup lies below the upper one's dim";
  // A second dim would darken this point further, so equality with the earlier value rules out one
  // dim per popup.
  EXPECT_EQ(ColorAt(aside), dimmedRed) << "one dim, under the topmost popup only";

  upper.SetActive(false);
  lower.SetActive(false);
  Frames(1);
  EXPECT_EQ(ColorAt(aside), red);
}

TEST_F(SceneRendererTest, NothingUnderAClipAreaIsDrawnOutsideIt) {
  struct Case {
    Vec2 place;   // of the clipped object
    float scale;  // of the clipped object
    Vec2 shown;   // scene points of the child sprite, inside the clip and outside it
    Vec2 hidden;
  };
  // The child sprite sits one cell up, half over the top edge of a clip of two by two cells.
  const Case cases[] = {
      {{0, 0}, 1, {0, 50}, {0, 90}},
      {{100, -200}, 0.5f, {100, -200 + 25}, {100, -200 + 45}},
  };
  platform::GameObject& board = world().Create("Board");
  board.AddComponent<platform::ClipArea>(Vec2{140, 140});
  platform::Sprite& piece = AddSprite("Blue", {0, 70});
  piece.gameObject().SetParent(&board);
  // Set after SetParent, so that the place is measured from the board and follows its position and
  // scale.
  piece.gameObject().transform().SetLocalPosition({0, 70, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    board.transform().SetLocalPosition({c.place.x, c.place.y, 0});
    board.transform().SetLocalScale({c.scale, c.scale, 1});
    Frames(1);
    EXPECT_EQ(ColorAt(c.shown), 0x0000FFu);
    EXPECT_EQ(ColorAt(c.hidden), EmptyAt(c.hidden));
  }
  // A clip inside another shows only where both overlap: the inner one reaches higher and less low.
  board.transform().SetLocalPosition({0, 0, 0});
  board.transform().SetLocalScale({1, 1, 1});
  platform::GameObject& inner = world().Create("Inner", &board);
  // The inner clip spans y from -10 to 130 and the board's from -70 to 70, which leaves -10 to 70.
  // The point at 90 is inside the inner clip only and the one at -40 inside the board's only, so
  // each of the two clips has to cut something.
  inner.AddComponent<platform::ClipArea>(Vec2{140, 140}, Vec2{0, 60});
  piece.gameObject().SetParent(&inner);
  piece.gameObject().transform().SetLocalPosition({0, 70, 0});
  platform::Sprite& low = AddSprite("Blue", {0, -20});
  low.gameObject().SetParent(&inner);
  low.gameObject().transform().SetLocalPosition({0, -20, 0});
  Frames(1);
  for (const Vec2 shown : {Vec2{0, 50}, Vec2{0, 0}}) {
    EXPECT_EQ(ColorAt(shown), 0x0000FFu);
  }
  for (const Vec2 hidden : {Vec2{0, 90}, Vec2{0, -40}}) {
    EXPECT_EQ(ColorAt(hidden), EmptyAt(hidden));
  }
  // Clips that do not overlap show nothing.
  inner.GetComponent<platform::ClipArea>()->center = {0, 300};
  Frames(1);
  for (const Vec2 hidden : {Vec2{0, 50}, Vec2{0, 0}}) {
    EXPECT_EQ(ColorAt(hidden), EmptyAt(hidden));
  }
}

TEST_F(SceneRendererTest, AnAnimatorsHintStateMovesThePicturesOfItsBlockWhileItLasts) {
  platform::Sprite& hinted = AddSprite("Red", {-100, 0});
  platform::Animator& animator = AddAnimated(world(), hinted.gameObject());
  platform::Sprite& other = AddSprite("Blue", {100, 0});
  AddAnimated(world(), other.gameObject());
  // Tells whether the square looks the same 13 frames later. Each call moves the engine on by
  // those frames, so the order of the calls matters. A half of 50 leaves 15 units around the
  // sprite, enough to see it grow, and keeps clear of the other block's square.
  auto still = [this](Vec2 at) {
    const std::vector<std::uint32_t> before = Square(at, 50);
    Frames(13);
    return Square(at, 50) == before;
  };
  // The lambda takes its first square from the last frame drawn, so the new sprites must be drawn
  // once beforehand.
  Frames(1);
  EXPECT_TRUE(still({-100, 0})) << "idle blocks stay still";

  animator.SetTrigger("Hint");
  Frames(1);
  ASSERT_TRUE(animator.IsInState("Hint"));
  int moving = 0;
  // Four stretches of 13 frames are judged one by one, so a hint that moved briefly and then froze
  // would fail.
  for (int i = 0; i < 4; ++i) {
    moving += !still({-100, 0});
  }
  EXPECT_EQ(moving, 4) << "the hinted block moves all through its hint";
  EXPECT_TRUE(still({100, 0})) << "the block beside it stays still";

  animator.SetTrigger("HintStop");
  // Twelve frames have to outlast the 0.1 seconds of HintStop for the animator to be back in Idle.
  Frames(12);
  ASSERT_TRUE(animator.IsInState("Idle"));
  EXPECT_TRUE(still({-100, 0}));
  // The edge belongs at 35 units: 33 must be covered and 38 bare, so a block left slightly larger
  // or smaller is noticed.
  EXPECT_EQ(ColorAt({-100 + 33, 0}), 0xFF0000u) << "back at its size";
  EXPECT_EQ(ColorAt({-100 + 38, 0}), EmptyAt({-100 + 38, 0}));
}

}  // namespace
