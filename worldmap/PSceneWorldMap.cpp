/*
 * Drives the map scene through its life: Awake shifts the anchored HUD, OnEnable and OnDisable
 * switch the progress store along with the scene, and Start does the set-up. Start settles the
 * first-play flag before MapStart runs, because that flag decides between playing the map music
 * and loading the level scene. The overlay and popups are looked up in the popup registry at each
 * call, and a missing one turns the call into a no-op.
 */
#include "worldmap/PSceneWorldMap.h"

#include <cmath>

#include "data/PUserManager.h"
#include "framework/GSoundManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "worldmap/PUIWorldMapLoading.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapSceneContent.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

constexpr const char* kLevelScene = "Level";
// How close the safe area's top must be to the screen's top to count as the same.
constexpr float kSafeAreaTolerance = 1e-3f;

PUIWorldMapLoading* Overlay() {
  return PWorldMapUIManager::Inst().PopupOf<PUIWorldMapLoading>(
      PWorldMapUIManager::E_POPUP::WorldMapLoading);
}

}  // namespace

void PSceneWorldMap::RegisterScene(platform::SceneManager& scenes) {
  scenes.Register(kSceneName, BuildWorldMapScene);
}

void PSceneWorldMap::Awake() {
  FitSafeArea();
}

void PSceneWorldMap::FitSafeArea() {
  const platform::Screen& screen = platform::Engine::Current().screen();
  // A safe area that reaches the screen's top leaves both widgets as they were placed.
  if (std::abs(screen.safeArea.yMax - screen.height) <= kSafeAreaTolerance) {
    return;
  }
  if (widgetTop) {
    widgetTop->side = platform::Anchor::Side::Top;
    // The inset is added to the offset already there, so a second call would shift the widget
    // again. With a height of 1280, a safe top of 1200 and an offset of -10, the result is -90.
    widgetTop->offset.y = std::round(screen.safeArea.yMax - screen.height + widgetTop->offset.y);
  }
  if (widgetBottom) {
    widgetBottom->side = platform::Anchor::Side::Bottom;
    widgetBottom->offset.y = std::round(screen.safeArea.yMin + widgetBottom->offset.y);
  }
}

void PSceneWorldMap::OnEnable() {
  PWorldMapManager::Inst().SetEnabled(true);
}

void PSceneWorldMap::OnDisable() {
  // Teardown may find the store already gone, so Inst() is called just while one exists.
  if (PWorldMapManager::IsValid()) {
    PWorldMapManager::Inst().SetEnabled(false);
  }
}

void PSceneWorldMap::Start() {
  SettleFirstPlay();
  PWorldMapUIManager::Inst().Init();
  PWorldMapManager::Inst().Init();
  if (rightHudGrid) {
    rightHudGrid->SetEnabled(true);
  }
  StartRoutine(MapStart());
}

void PSceneWorldMap::SettleFirstPlay() {
  PUserManager& user = PUserManager::Inst();
  if (user.IsFirstPlay() && PWorldMapManager::Inst().nowStageIndex() > 0) {
    platform::DebugLog::Warning(
        "map: the first-play flag is set but stage progress is stored; the player is returning");
    user.IsFirstPlay(false);
  }
}

platform::Routine PSceneWorldMap::MapStart() {
  PUserManager& user = PUserManager::Inst();
  if (!user.IsFirstPlay()) {
    GSoundManager::Inst().AddBGM(kMapMusic);
    co_return;
  }
  if (LevelLoading) {
    LevelLoading->SetActive(true);
  }
  co_await platform::Seconds{kFirstLevelWait};
  // Cleared after the wait, so a launch broken off during it still counts as the first.
  user.IsFirstPlay(false);
  PWorldMapManager& progress = PWorldMapManager::Inst();
  // Stage indexes count from zero: 0 is stage 1.
  progress.nowStageIndex(0);
  progress.playStageIndex(progress.nowStageIndex());
  platform::Engine::Current().scenes().LoadScene(kLevelScene);
}

PSceneWorldMap* PSceneWorldMap::Find() {
  return platform::Engine::Current().world().FindComponent<PSceneWorldMap>();
}

bool PSceneWorldMap::IsChangingMap() const {
  const PUIWorldMapLoading* overlay = Overlay();
  return overlay != nullptr && overlay->IsShowing();
}

void PSceneWorldMap::ChangeMap(int worldID) {
  if (PUIWorldMapLoading* overlay = Overlay()) {
    overlay->ChangeMap(worldID);
  }
}

void PSceneWorldMap::ShowLevelMaxClear() {
  if (PUIPopup* popup = PWorldMapUIManager::Inst().uiPopupLevelMaxClear()) {
    popup->Show();
  }
}
