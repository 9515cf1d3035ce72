#pragma once

#include <string_view>

namespace platform {
class GameObject;
}

// Where the map and the level scenes place the test panel of developer builds. The panel's
// templates belong to the world map (it reaches the progress store); a scene built without them
// (a level tested on its own) gets no panel.
class PTestPanelSlot {
 public:
  PTestPanelSlot() = delete;

  static constexpr std::string_view kMapTemplate = "Prefabs/Test/TestEditLevel (Map)";
  static constexpr std::string_view kLevelTemplate = "Prefabs/Test/TestEditLevel (Level)";

  // An instance of the template under the scene's UI root, when the game has the template.
  static void Place(platform::GameObject& uiRoot, std::string_view path);
};
