#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "puzzle/PMapData.h"

namespace platform {
class SceneManager;
}

// The controller of the "Level" scene: starts the in-level music, builds the board of the level to
// play (a stage, an event level or a test level) and starts the level's run. A level that cannot
// be built starts nothing and returns to the map.
class PScenePlay : public platform::Component {
 public:
  static constexpr const char* kSceneName = "Level";
  static constexpr const char* kObjectName = "ScenePlay";

  // The level the next "Level" scene plays. It stands in for the progress store's stage to play
  // and event level, and the event manager's strawberry flag, until those exist.
  struct Choice {
    int nStageID = 1;
    std::string strEventName;     // an event level when not empty
    std::optional<PMapData> map;  // a level read elsewhere (a file outside the resources, a test)
  };
  static Choice& NextLevel();

  // Registers the scene's builder under "Level".
  static void RegisterScene(platform::SceneManager& scenes);

  int CheckLevel = 0;
  std::string CheckEventLevel;
  bool berryLevelCheck = false;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  bool BuildBoard();
};
