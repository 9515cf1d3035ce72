#pragma once

#include <string>

class PUIPopupTutorial;

// The map tutorials: each shows once, and only while the player's furthest stage is the stage it
// belongs to.
class PMapTutorial {
 public:
  PMapTutorial() = delete;

  // The stage's tutorial of the type, a new shown popup; none when it was shown before, the
  // furthest stage is another, or the game has no such tutorial.
  static PUIPopupTutorial* Show(int nStageID, const std::string& type);
};
