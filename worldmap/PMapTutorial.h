#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "worldmap/PWorldMapUIManager.h"

class PUIPopupTutorial;

// The map tutorials: each shows once, and only while the player's furthest stage is the stage it
// belongs to. One that points at a feature of the map shows only while the game has that feature,
// so that it never points at a button the map does not show.
class PMapTutorial {
 public:
  PMapTutorial() = delete;

  // The stage's tutorial of the type, a new shown popup; none when it was shown before, the
  // furthest stage is another, its feature is not in the game, or the game has no such tutorial.
  static PUIPopupTutorial* Show(int nStageID, const std::string& type);
  // The popup of the feature the tutorial of the type points at; none for one that points at none.
  static std::optional<PWorldMapUIManager::E_POPUP> Feature(std::string_view type);
};
