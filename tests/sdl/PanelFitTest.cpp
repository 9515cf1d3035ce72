// Every panel of the popups and of the level's HUD holds what is drawn on it: each sprite and label
// below a panel (a popup's window, an inner panel, a panel of the HUD) lies inside the panel, clear
// of the rim that rounded shapes are drawn with, with a little room to spare. Close buttons, the
// mission icons the HUD makes while it plays and the larger ones of the mission popup included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "PopupTemplates.h"
#include "apps/GameSetup.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/sdl/SpriteStyles.h"
#include "puzzle/HudFixture.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupMission.h"
#include "support/EngineFixture.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;

// The room a panel keeps free inside its edge (or its rim), in UI units.
constexpr float kRoom = 4;
// Rounded shapes are drawn with a darker rim of this share of their smaller side.
constexpr float kRimShare = 0.07f;
constexpr float kClearWindowYWithChestnuts = -50;

struct Rect {
  Vec2 min;
  Vec2 max;
  bool Holds(const Rect& inner) const {
    return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x &&
           inner.max.y <= max.y;
  }
};

// The rect a widget covers on the screen: its size centred on its object.
Rect ScreenRect(const platform::Widget& widget, float inset = 0) {
  const platform::Transform& transform = widget.gameObject().transform();
  const float w = widget.width / 2 - inset;
  const float h = widget.height / 2 - inset;
  Rect rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const Vec2 corner : {Vec2{-w, -h}, Vec2{w, -h}, Vec2{-w, h}, Vec2{w, h}}) {
    const platform::Vec3 at = transform.TransformPoint({corner.x, corner.y, 0});
    rect.min = {std::min(rect.min.x, at.x), std::min(rect.min.y, at.y)};
    rect.max = {std::max(rect.max.x, at.x), std::max(rect.max.y, at.y)};
  }
  return rect;
}

bool IsPanel(std::string_view sprite) {
  return sprite.starts_with("Popup (") || sprite.starts_with("Panel (") || sprite == "HUD (Panel)";
}

class PanelChecker {
 public:
  explicit PanelChecker(platform::SpriteStyles& styles) : m_styles(styles) {}

  // Checks every panel at or below the object.
  void CheckAll(const GameObject& object) {
    for (const auto* sprite : Components<platform::Sprite>(object)) {
      if (IsPanel(sprite->spriteName)) {
        Check(*sprite);
      }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      CheckAll(object.child(i));
    }
  }

  int panels = 0;
  int closeButtons = 0;
  std::vector<std::string> misfits;

 private:
  template <class T>
  static std::vector<const T*> Components(const GameObject& object) {
    std::vector<const T*> found;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      if (const auto* component = dynamic_cast<const T*>(&object.component(i))) {
        found.push_back(component);
      }
    }
    return found;
  }

  void Check(const platform::Sprite& panel) {
    ++panels;
    const bool rimmed = m_styles.Find(panel.spriteName).shape != platform::Shape::Rect;
    const float rim = rimmed ? std::min(panel.width, panel.height) * kRimShare : 0;
    const Rect room = ScreenRect(panel, rim + kRoom);
    const GameObject& owner = panel.gameObject();
    for (std::size_t i = 0; i < owner.childCount(); ++i) {
      CheckBelow(owner.child(i), panel, room);
    }
  }

  void CheckBelow(const GameObject& object, const platform::Sprite& panel, const Rect& room) {
    closeButtons += object.name() == "Button (Close)" ? 1 : 0;
    for (const auto* widget : Components<platform::Widget>(object)) {
      const Rect rect = ScreenRect(*widget);
      if (!room.Holds(rect)) {
        misfits.push_back(object.Path() + " (" + std::to_string(rect.min.x) + ", " +
                          std::to_string(rect.min.y) + ")-(" + std::to_string(rect.max.x) + ", " +
                          std::to_string(rect.max.y) + ") is not inside " + panel.spriteName +
                          " of " + panel.gameObject().Path() + " (" + std::to_string(room.min.x) +
                          ", " + std::to_string(room.min.y) + ")-(" + std::to_string(room.max.x) +
                          ", " + std::to_string(room.max.y) + ")");
      }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      CheckBelow(object.child(i), panel, room);
    }
  }

  platform::SpriteStyles& m_styles;
};

class PanelFitTest : public testing_support::EngineFixture {};

TEST_F(PanelFitTest, EveryPopupOfTheLevelAndTheMapHoldsItsContentInsideItsPanels) {
  GameSetup::RegisterContent(engine());
  const std::vector<std::string> templates = testing_support::AllPopupTemplates();
  platform::SpriteStyles styles(engine().resources());
  PanelChecker checker(styles);
  for (const std::string& path : templates) {
    if (engine().templates().Has(path)) {
      checker.CheckAll(*engine().templates().Instantiate(world(), path));
    }
  }
  // While the chestnut bar shows, the clear popup moves its clear window up to make room for it.
  GameObject& clear = *engine().templates().Instantiate(
      world(), PUIManager::Entry(PUIManager::E_POPUP::LevelClear).path);
  clear.Find("Window (Clear)")->transform().SetLocalPosition({0, kClearWindowYWithChestnuts, 0});
  checker.CheckAll(clear);
  EXPECT_GE(checker.panels, 18);
  // The gift, the clear popup, the out-of-moves offer, the package offer, the next world's offer
  // and the world list close from inside.
  EXPECT_GE(checker.closeButtons, 6);
  for (const std::string& misfit : checker.misfits) {
    ADD_FAILURE() << misfit;
  }
}

class PanelFitHudTest : public testing_support::HudFixture {};

TEST_F(PanelFitHudTest, TheHudAndTheMissionPopupHoldTheirIconsAndCountsInsideTheirPanels) {
  PMapData map = testing_support::HudLevel();
  map.missionType() = {EMission::PET1, EMission::ICE, EMission::BOX2};
  map.missionCnt() = {999, 999, 999};
  StartLevel(map);
  ui().uiPopupMission()->Create();
  Frames(1);
  platform::SpriteStyles styles(engine().resources());
  PanelChecker checker(styles);
  checker.CheckAll(*world().Find("UI Root (2D)"));
  EXPECT_GE(checker.panels, 4) << "the moves and score panel, its grade, the missions, the popup";
  for (const std::string& misfit : checker.misfits) {
    ADD_FAILURE() << misfit;
  }
}

}  // namespace
