#pragma once

#include "platform/Animator.h"
#include "platform/Routine.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PFXBooster.h"

class PBlockSlot;

// The pet-delete booster's effect: a helicopter that comes down on the picked cell and lifts its
// block away. Its animation's first event deletes the block, its second ends the effect.
class PFXBoosterPetDelete : public PFXBooster {
 public:
  static constexpr const char* kPath = "Prefabs/Fx/Booster/Fx-Booster-0";
  static constexpr const char* kTrigger = "Rescue Pet";

  platform::Ref<platform::Animator> m_animtor;
  platform::Ref<PFXAnimation> m_fxAnimation;
  platform::Ref<PBlockSlot> m_slot;

  // The shown effect, started from a start marker of the booster pick popup towards the cell;
  // none when it cannot be made.
  static PFXBoosterPetDelete* Create(PBlockSlot& slot);

 private:
  platform::Routine Run();
};
