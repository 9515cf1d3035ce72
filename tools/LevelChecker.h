#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/PMapData.h"

// Loads a level file as the game does, with the game's own rules, and adds the rules our own levels
// keep beyond what the game plays: at least three colours, missions that something can count, time
// bombs (where the level can have them) that start at 1 or more, and no warp entry that the board
// would skip.
class LevelChecker {
 public:
  struct Result {
    bool loaded = false;  // the game would play it (the tool's own rules aside)
    PMapData map;
    std::vector<std::string> errors;
  };

  static Result Check(std::string_view name, std::string_view text);
};
