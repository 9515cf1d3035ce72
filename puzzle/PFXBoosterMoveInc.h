#pragma once

#include "platform/Object.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PFXBooster.h"

// The move booster's effect: a bottle over the level whose animation's first event pours its moves
// into the moves panel, one at a time; its second event ends it.
class PFXBoosterMoveInc : public PFXBooster {
 public:
  static constexpr const char* kPath = "Prefabs/Fx/Booster/Fx-Booster-2 (MoveBottle)";

  platform::Ref<PFXAnimation> m_fxAnimation;

  // The shown bottle on the level's popup layer; none when it cannot be made.
  static PFXBoosterMoveInc* Create();
};
