#pragma once

#include <optional>
#include <string>

#include "platform/Anchor.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "puzzle/PMapData.h"

namespace platform {
class SceneManager;
}

// The controller of the "Level" scene: fits the HUD and the ground to the screen's safe area,
// starts the in-level music, builds the board of the level to play (the progress store's stage to
// play, an event level or a test level) and starts the level's run. A level that cannot be built
// starts nothing and returns to the map.
class PScenePlay : public platform::Component {
 public:
  static constexpr const char* kSceneName = "Level";
  static constexpr const char* kObjectName = "ScenePlay";
  // The scene object under the top HUD where the side battle stands.
  static constexpr const char* kGroundName = "Ground";

  // A level chosen outside the map for the next "Level" scene only: an event level by name (until
  // the event manager chooses them), or a level read elsewhere (a file outside the resources, a
  // test). With neither the scene plays the progress store's stage.
  struct Choice {
    std::string strEventName;     // an event level when not empty
    std::optional<PMapData> map;  // a level read elsewhere
  };
  static Choice& NextLevel();

  // Registers the scene's builder under "Level".
  static void RegisterScene(platform::SceneManager& scenes);

  int CheckLevel = 0;
  std::string CheckEventLevel;
  bool berryLevelCheck = false;
  // The anchors of the top and the bottom HUD, which the safe area moves.
  platform::Ref<platform::Anchor> widgetTop;
  platform::Ref<platform::Anchor> widgetBottom;

  // The board was built from an event level.
  bool IsEventLevel() const { return m_IsEventLevel; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  // Moves the top HUD and the ground below the part of the screen's top that the safe area leaves
  // out, and the bottom HUD above the part of its bottom.
  void FitSafeArea();
  bool BuildBoard(const Choice& choice);

  bool m_IsEventLevel = false;
};
