#pragma once

#include "platform/Routine.h"

class PBlockItem;
class PBlockSlot;
class PPlayManager;

// What a swap of two blocks makes when either is a special pet: two unicorns sweep the board, a
// unicorn converts or sweeps the colour of its partner, a bomb blasts with a plain partner's
// colour, two specials fire together from the cell the pressed block moved into; a unicorn or a
// bomb refuses the mission objects.
class PSwapCombo {
 public:
  enum class E_OUTCOME {
    NoCombo,  // the swap is an ordinary one
    Refused,  // the swap is undone
    Started,  // blasts run that the delete step waits for
    Wait      // the check pass waits for the routine first
  };
  struct Result {
    E_OUTCOME eOutcome = E_OUTCOME::NoCombo;
    platform::RoutineHandle routine;  // for Wait
    bool IsUnicornSpecial = false;    // a unicorn and a special: the deletions that follow pace
  };

  // What swapping two blocks that the player may move does before any line is looked for: the
  // check pass resolves the swap by it and the hint finder offers a swap of specials by it.
  enum class E_SWAP {
    Refused,  // a unicorn or a bomb meets a mission object
    Plain,    // kept only when it lines up pets
    Combo     // fires specials whatever it lines up
  };
  static E_SWAP Judge(const PBlockItem& a, const PBlockItem& b);

  // Resolves the swap of the pressed cell's block (now in `drag`) with its partner (now in
  // `select`).
  static Result Resolve(PPlayManager& play, PBlockSlot& select, PBlockSlot& drag);
};
