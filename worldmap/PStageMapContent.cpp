#include "worldmap/PStageMapContent.h"

#include <vector>

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/TemplateRegistry.h"
#include "platform/Tween.h"
#include "worldmap/PUINavi.h"
#include "worldmap/PUIStageMap.h"
#include "worldmap/PUIStageMapScroll.h"
#include "worldmap/PUIWorldMapHelp.h"
#include "worldmap/PUIWorldMapObjPanel.h"
#include "worldmap/PUIWorldmap.h"
#include "worldmap/PWorldMapData.h"
#include "worldmap/PWorldMapManager.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using namespace PUILayout;

constexpr Vec2 kStagesButton = {132, 80};
constexpr Look kStagesText = {126, 20};
constexpr Vec2 kPageButton = {90, 90};
constexpr Look kMapTitle = {500, 44};
constexpr Vec2 kLand = {720, 100};
constexpr Vec2 kBar = {720, 140};
constexpr Vec2 kView = {720, 1060};
constexpr float kTopY = 570;
constexpr float kBottomY = -570;
constexpr float kHelpShown = 3;
constexpr float kHelpFade = 1;

// The sky over the whole screen, a hill in front of it and the green land at the bottom.
void BuildBackground(GameObject& map) {
  GameObject& bg = Child(Child(map, "Panel_BG"), "Bg");
  GameObject& sky = Child(bg, "Sprite (Desert)");
  AddSprite(sky, "Stage Map (Sky)", kScreen);
  AddSprite(Child(sky, "Sprite (GreenBottomSpear)", {0, -420, 0}), "Stage Map (Hill)", {720, 260});
  GameObject& land = Child(Child(bg, "Ground (Green)"), "Sprite (Green Land)", {0, -590, 0});
  AddSprite(land, "Stage Map (Ground)", kLand);
  // What lies below the map takes no touches through the land.
  land.AddComponent<platform::HitArea>(kLand);
}

// The scroll view over the whole screen, its nodes' holder and the panel that keeps the nodes out
// of view inactive and switches their decorations.
void BuildLevelNodes(GameObject& map) {
  GameObject& view = Child(map, "Panel_LevelNode");
  // Between the top bar and the land: a view over the whole screen would read as a popup.
  view.AddComponent<platform::HitArea>(kView);
  GameObject& location = Child(view, "Location");
  GameObject& theme = Child(location, "Theme1");
  view.AddComponent<PUIStageMapScroll>().content = theme;
  auto& panel = location.AddComponent<PUIWorldMapObjPanel>();
  panel.tmParent = theme;
  panel.clearObject = true;
}

void BuildBars(GameObject& map, PUIStageMap& stageMap) {
  GameObject& bar = Child(map, "Sprite (Top Bar)", {0, kTopY, 0});
  AddSprite(bar, "Stage Map (Bar)", kBar);
  bar.AddComponent<platform::HitArea>(kBar);
  stageMap.lbTitle = AddLabel(map, "Label (Title)", {-40, kTopY, 0}, {}, kMapTitle);
  const platform::Ref<PUIStageMap> target(stageMap);
  AddButton(
      map, "Button (Close)", {300, kTopY, 0},
      [target] {
        if (target) {
          target->OnClose();
        }
      },
      kCloseButton, "Button (Close)");
  AddButton(
      map, "Button (Prev)", {-300, kBottomY, 0},
      [target] {
        if (target) {
          target->OnPrev();
        }
      },
      kPageButton, "Button (Map Prev)");
  AddButton(
      map, "Button (Next)", {300, kBottomY, 0},
      [target] {
        if (target) {
          target->OnNext();
        }
      },
      kPageButton, "Button (Map Next)");
}

// Tells how the map is used the first time it opens, then fades and goes.
void BuildHelp(GameObject& map) {
  platform::Label& help = AddLabel(map, "Help", {0, 460, 0}, "StageMap_help", kSmallBody);
  auto& overlay = help.gameObject().AddComponent<PUIWorldMapHelp>();
  auto& fade = help.gameObject().AddComponent<platform::Tween>(platform::Tween::Property::Alpha);
  fade.from = 1.0f;
  fade.to = 0.0f;
  fade.delay = kHelpShown;
  fade.duration = kHelpFade;
  fade.onFinished = [self = platform::Ref<PUIWorldMapHelp>(overlay)] {
    if (self) {
      self->OnTweenEndAnimation();
    }
  };
  fade.Play();
}

std::vector<int> MapStarts() {
  std::vector<int> starts;
  for (int index = 0; index < PWorldMapManager::kFixedStageCount;
       index += PUIStageMap::kStagesPerMap) {
    starts.push_back(index);
  }
  return starts;
}

}  // namespace

void AddStageMap(GameObject& uiRoot, GameObject& hudBottom) {
  GameObject& map = Child(Child(uiRoot, "Panel (StageMap)"), "Stage Map");
  map.SetActive(false);
  BuildBackground(map);
  BuildLevelNodes(map);
  map.AddComponent<PUIWorldmap>();
  map.AddComponent<PWorldMapData>().m_listStartIndex = MapStarts();
  auto& stageMap = map.AddComponent<PUIStageMap>();
  BuildBars(map, stageMap);
  BuildHelp(map);
  GameObject& button = AddButton(
      hudBottom, "Button (Stages)", {290, 0, 0},
      [target = platform::Ref<PUIStageMap>(stageMap)] {
        if (target) {
          target->Open();
        }
      },
      kStagesButton);
  AddLabel(button, "Label", {}, "Hud_Stages", kStagesText);
}

void RegisterStageMapTemplates(platform::TemplateRegistry& registry) {
  registry.Register(PUINavi::kTemplate, [](GameObject& root) {
    AddSprite(root, "Navi", {44, 44});
  });
}
