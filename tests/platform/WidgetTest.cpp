/*
 * Checks widgets by setting their fields, calling their methods directly and reading the result
 * back, without running frames. Labels format numbers, grids place children on Reposition, buttons
 * and toggles call their handlers, and sprites and bars clamp what they are given.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/Toggle.h"
#include "support/EngineFixture.h"

using platform::GameObject;

namespace {

class WidgetTest : public testing_support::EngineFixture {};

TEST_F(WidgetTest, NumbersAreGroupedByThousands) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {-1234567, "-1,234,567"}};
  platform::Label& label = world().Create("Score").AddComponent<platform::Label>();
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(platform::Label::GroupDigits(value), text);
  }
  label.SetNumber(12345);
  EXPECT_EQ(label.text(), "12345");
  label.digitGrouping = true;
  label.SetNumber(12345);
  EXPECT_EQ(label.text(), "12,345");
}

TEST_F(WidgetTest, AGridLaysOutItsActiveChildrenInLines) {
  struct Case {
    platform::Grid::Arrangement arrangement;
    // With three cells per line, the fourth child opens the second line: one cell height down (0,
    // -50) when horizontal, one cell width across (100, 0) when vertical.
    platform::Vec3 fourth;  // where the fourth active child goes
  };
  for (const Case& c : {Case{platform::Grid::Arrangement::Horizontal, {0, -50, 0}},
                        Case{platform::Grid::Arrangement::Vertical, {100, 0, 0}}}) {
    GameObject& root = world().Create("Grid");
    platform::Grid& grid = root.AddComponent<platform::Grid>();
    grid.arrangement = c.arrangement;
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 3;
    std::vector<GameObject*> children;
    for (int i = 0; i < 5; ++i) {
      children.push_back(&world().Create("Item", &root));
    }
    // Leaves items 0, 2, 3 and 4 active, so item 4 is the fourth; counting the hidden one would
    // move it along the line.
    children[1]->SetActive(false);
    grid.Reposition();
    EXPECT_EQ(children[0]->transform().localPosition(), (platform::Vec3{}));
    EXPECT_EQ(children[4]->transform().localPosition(), c.fourth);
  }
}

TEST_F(WidgetTest, ClicksRunHandlersInOrderAndFlipToggles) {
  GameObject& object = world().Create("Button");
  platform::Button& button = object.AddComponent<platform::Button>();
  std::vector<int> order;
  button.AddOnClick([&] { order.push_back(1); });
  button.AddOnClick([&] { order.push_back(2); });
  button.OnClick();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // SetOnClick replaces both earlier handlers, and the disabled click runs nothing, so only a
  // single 3 is added.
  button.SetOnClick([&] { order.push_back(3); });
  button.isEnabled = false;
  button.OnClick();
  button.isEnabled = true;
  button.OnClick();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

  platform::Toggle& toggle = object.AddComponent<platform::Toggle>();
  std::vector<bool> changes;
  toggle.AddOnChange([&](bool on) { changes.push_back(on); });
  toggle.OnClick();
  // The toggle is already on after the first click, so this reports no change; the next click
  // turns it off.
  toggle.Set(true);
  toggle.OnClick();
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, FillsAndValuesStayBetweenZeroAndOne) {
  GameObject& object = world().Create("Bar");
  platform::Sprite& sprite = object.AddComponent<platform::Sprite>();
  platform::ProgressBar& bar = object.AddComponent<platform::ProgressBar>();
  sprite.SetFillAmount(1.5f);
  // The bar shares the object with the sprite, yet its value leaves the sprite's fill at 1.
  bar.SetValue(-0.5f);
  EXPECT_EQ(sprite.fillAmount(), 1);
  EXPECT_EQ(bar.value(), 0);
  bar.SetValue(0.25f);
  EXPECT_EQ(bar.value(), 0.25f);
}

}  // namespace
