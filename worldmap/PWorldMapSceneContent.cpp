#include "worldmap/PWorldMapSceneContent.h"

#include <string>

#include "data/PItemManager.h"
#include "framework/GText.h"
#include "framework/PUILayout.h"
#include "platform/Anchor.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/World.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PUIPopupAppClose.h"
#include "worldmap/PUIPopupWorldMapNext.h"
#include "worldmap/PUIPopupWorldNavi.h"
#include "worldmap/PUIWorldMapLoading.h"
#include "worldmap/PWorldEntry.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapPopup.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/UIPopupAllWorldClear.h"
#include "worldmap/UIPopupDisableChageWorld.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

constexpr platform::Vec2 kSmallButton = {140, 80};
constexpr platform::Vec2 kPlayButton = {420, 110};

// --- The map scene ---

void OnClickLevelStart() {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  progress.PetWorldSnapshot();
  progress.OnStartLv();
}

void OnClickWorldButton() {
  if (PUIPopup* navi = PWorldMapUIManager::Inst().uiPopupWorldNavi()) {
    navi->Show();
  }
}

void BuildHud(GameObject& uiRoot, PSceneWorldMap& controller) {
  GameObject& hud = Child(Child(uiRoot, "Panel (HUD)"), "HUD");
  GameObject& top = Child(hud, "Top");
  controller.widgetTop =
      top.AddComponent<platform::Anchor>(platform::Anchor::Side::Top, platform::Vec2{0, -60});
  GameObject& bottom = Child(hud, "Bottom");
  controller.widgetBottom =
      bottom.AddComponent<platform::Anchor>(platform::Anchor::Side::Bottom, platform::Vec2{0, 120});
  GameObject& play = AddButton(Child(bottom, "World Info"), "Button(LV Start)", {},
                               OnClickLevelStart, kPlayButton);
  AddLabel(play, "Label (CurrentLv)", {}, {}, {390, 40});

  GameObject& right = Child(hud, "Right");
  right.AddComponent<platform::Anchor>(platform::Anchor::Side::Right, platform::Vec2{-85, 200});
  GameObject& column = Child(right, "Grid (Right)");
  auto& grid = column.AddComponent<platform::Grid>();
  grid.arrangement = platform::Grid::Arrangement::Vertical;
  grid.cellHeight = 110;
  grid.SetEnabled(false);
  controller.rightHudGrid = grid;
  AddLabel(AddButton(column, "Button (World)", {}, OnClickWorldButton, kSmallButton), "Label", {},
           "WorldMap_World", {124, 26});
}

void BuildLevelLoading(GameObject& uiRoot, PSceneWorldMap& controller) {
  GameObject& loading = Child(uiRoot, "Level Loading");
  loading.SetActive(false);
  Backdrop(loading, "Popup (Loading)");
  AddLabel(loading, "Label (Text)", {}, "WorldMap_LevelLoading", {600, 40});
  controller.LevelLoading = loading;
}

// --- World switching ---

void BuildWorld(GameObject& root, int worldID) {
  AddSprite(root, "World-" + std::to_string(worldID), {640, 820});
  root.AddComponent<PWorldEntry>(worldID);
}

void BuildLoading(GameObject& root) {
  root.AddComponent<PUIWorldMapLoading>();
  Backdrop(root, "Popup (Loading)");
  AddLabel(root, "Label (Text)", {}, "WorldMap_WorldLoading", {600, 40});
}

void BuildWorldMapNext(GameObject& root) {
  auto& offer = root.AddComponent<PUIPopupWorldMapNext>();
  AddTitleRow(root, root, 130, "WorldMapNext_Title");
  // The price in clovers.
  offer.lbNeedStar =
      AddIconAmount(root, "Sprite (Clover)", PItemManager::IconSpriteName(PItemManager::Clover),
                    {56, 56}, "Label (NeedStar)", {-60, 30, 0}, {140, 44});
  AddPopupButton(root, root, "Button (Next)", {0, -90, 0}, "WorldMapNext_Open", "OnNext", {440, 90},
                 {400, 30});
}

// A button per world, top to bottom in a panel of its own under the title.
void BuildWorldNavi(GameObject& root) {
  auto& navi = root.AddComponent<PUIPopupWorldNavi>();
  const int worlds = PWorldMapArea::WorldCount();
  constexpr float kPitch = 110;
  const float listTop = static_cast<float>(worlds - 1) / 2 * kPitch;
  GameObject& list = AddPanel(root, "Grid (Worlds)", {0, -40, 0}, [&](GameObject& column) {
    for (int id = 1; id <= worlds; ++id) {
      const float y = listTop - static_cast<float>(id - 1) * kPitch;
      GameObject& button = AddButton(column, "Button (World)-" + std::to_string(id), {0, y, 0}, {});
      button.GetComponent<platform::Button>()->SetOnClick(
          [popup = platform::Ref<PUIPopupWorldNavi>(navi),
           pressed = platform::Ref<GameObject>(button)] {
            if (popup && pressed) {
              popup->OnClickWorldMap(*pressed);
            }
          });
      AddLabel(button, "Label", {}, {}, kButtonText)
          .SetText(GText::LocalText("WorldNavi_World", {std::to_string(id)}));
    }
  });
  const float listHalf = list.GetComponent<platform::Sprite>()->height / 2;
  AddTitleRow(root, root, list.transform().localPosition().y + listHalf + 56, "WorldNavi_Title");
}

void BuildDisableChangeWorld(GameObject& root) {
  auto& notice = root.AddComponent<UIPopupDisableChageWorld>();
  notice.popMsg = AddLabel(root, "Label (Message)", {0, 50, 0}, {}, {560, 24});
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", "OnClose");
}

void BuildAllWorldClear(GameObject& root) {
  root.AddComponent<UIPopupAllWorldClear>();
  AddLabel(root, "Label (Message)", {0, 50, 0}, "AllWorldClear_Text", kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", "OnClose");
}

// --- Leaving the game ---

void BuildAppClose(GameObject& root) {
  root.AddComponent<PUIPopupAppClose>();
  AddLabel(root, "Label (Title)", {0, 120, 0}, "AppClose_Title", kTitle);
  AddLabel(root, "Label (Message)", {0, 30, 0}, "AppClose_Text", kBody);
  AddPopupButton(root, root, "Button (Yes)", {-130, -90, 0}, "AppClose_Yes", "OnYes");
  AddPopupButton(root, root, "Button (No)", {130, -90, 0}, "AppClose_No", "OnNo");
}

void RegisterPopup(platform::TemplateRegistry& registry, E_ID popup,
                   platform::TemplateRegistry::Builder builder) {
  registry.Register(std::string(PWorldMapPopup::Of(popup).path), std::move(builder));
}

// A popup over a window that holds its content.
void RegisterWindowPopup(platform::TemplateRegistry& registry, E_ID popup, std::string window,
                         platform::TemplateRegistry::Builder content) {
  RegisterPopup(registry, popup, Window(std::move(window), std::move(content)));
}

}  // namespace

void BuildWorldMapScene(platform::World& world) {
  world.Create("Main Camera").AddComponent<platform::Camera>();
  world.Create(PWorldMapArea::kObjectName);
  GameObject& uiRoot = world.Create("UI Root (2D)");
  GameObject& controllerObject = world.Create(PSceneWorldMap::kObjectName);
  auto& controller = controllerObject.AddComponent<PSceneWorldMap>();
  BuildHud(uiRoot, controller);
  Child(Child(uiRoot, "Panel (Popup)"), "Popup");
  Child(Child(uiRoot, "Panel (Popup upper)"), "Popup");
  BuildLevelLoading(uiRoot, controller);
}

void RegisterMapPopupTemplates(platform::TemplateRegistry& registry) {
  for (int id = 1; id <= PWorldMapArea::WorldCount(); ++id) {
    registry.Register(PWorldMapArea::TemplatePath(id),
                      [id](GameObject& root) { BuildWorld(root, id); });
  }
  RegisterPopup(registry, E_ID::WorldMapLoading, BuildLoading);
  RegisterWindowPopup(registry, E_ID::WorldMapNext, "Popup (End of world)", BuildWorldMapNext);
  RegisterWindowPopup(registry, E_ID::WorldNavi, "Popup (World Navi)", BuildWorldNavi);
  RegisterWindowPopup(registry, E_ID::DisableChageWorld, "Popup (Notice)", BuildDisableChangeWorld);
  RegisterWindowPopup(registry, E_ID::AllWorldClear, "Popup (Notice)", BuildAllWorldClear);
  RegisterWindowPopup(registry, E_ID::AppClose, "Popup (Exit Game)", BuildAppClose);
}
