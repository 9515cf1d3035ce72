#pragma once

#include "puzzle/PMapData.h"

// What a block may do on the board, decided by the cell type it was created as. The state that
// can change during play (grill, hit points, being a zombie) is passed in.
class PBlockRules {
 public:
  using E_TYPE = PMapData::E_TYPE;

  struct State {
    bool grill = false;
    int hp = 0;
    bool monster = false;
  };

  // Ice, the boxes, the random box and the water bottle stay where they are.
  static bool IsFixed(E_TYPE type);
  static bool IsBox(E_TYPE type);
  static bool IsImmediately(E_TYPE type);

  // May fall into an empty cell below.
  static bool EnableDropMoving(E_TYPE type, const State& state);
  // May be swapped by the player.
  static bool EnableInputMoving(E_TYPE type, const State& state);
  // May be picked by a booster.
  static bool EnableBoosterMoving(E_TYPE type, const State& state);
  // Counts in a line of one colour.
  static bool EnableMatching(E_TYPE type);
};
