#pragma once

#include "platform/Anchor.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {
class SceneManager;
}

// The controller of the "Map" scene. When the scene is created it fits the HUD to the screen's
// safe area; before the first frame it initialises the popup registry and the progress store
// (which shows the current world), lays out the right-hand HUD column and starts the map: a new
// player goes straight into stage 1, everyone else hears the map music. It answers the progress
// store's requests for a world switch through the world loading overlay, and shows the notice that
// the last fixed stage is behind the player. Only the "Map" scene has one.
class PSceneWorldMap : public platform::Component {
 public:
  static constexpr const char* kSceneName = "Map";
  static constexpr const char* kObjectName = "SceneWorldMap";
  static constexpr const char* kMapMusic = "Sounds/Bgm/Bgm(Worldmap)";
  static constexpr double kFirstLevelWait = 0.5;

  // Registers the scene's builder under "Map".
  static void RegisterScene(platform::SceneManager& scenes);

  platform::Ref<platform::Grid> rightHudGrid;
  platform::Ref<platform::Anchor> widgetTop;
  platform::Ref<platform::Anchor> widgetBottom;
  // Shown while a new player's first launch moves on to stage 1.
  platform::Ref<platform::GameObject> LevelLoading;

  // The running scene's, or none; none is made on demand.
  static PSceneWorldMap* Find();

  // Whether the overlay is in the middle of a switch (it refuses another one meanwhile).
  bool IsChangingMap() const;
  // Switches the shown pet world to the world; the overlay refuses worlds that are not open.
  void ChangeMap(int worldID);
  void ShowLevelMaxClear();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void FitSafeArea();
  // A first-play flag lost from the store reads as set; a player with stored progress is back, not
  // new, and the flag is cleared again.
  static void SettleFirstPlay();
  platform::Routine MapStart();
};
