/*
 * Shows the bottle on the popup layer and wires its two animation events: the first plays a sound
 * and adds the moves, the second returns the effect to the pool.
 */
#include "puzzle/PFXBoosterMoveInc.h"

#include "data/PConfig.h"
#include "framework/GSoundManager.h"
#include "puzzle/PHudMoves.h"
#include "puzzle/PUIManager.h"

PFXBoosterMoveInc* PFXBoosterMoveInc::Create() {
  PUIManager& ui = PUIManager::Inst();
  PFXBoosterMoveInc* effect = Take<PFXBoosterMoveInc>(kPath, ui.tmPopup());
  if (effect == nullptr) {
    return nullptr;
  }
  if (!effect->m_fxAnimation) {
    effect->m_fxAnimation = &Find<PFXAnimation>(*effect->goRoot);
  }
  effect->m_fxAnimation->cbEvents[0] = [] {
    GSoundManager::Inst().Add("Sounds/Booster-2 (Add Moves)", false, nullptr, 0);
    // The panel is looked up when the event fires, not at creation, and without one no moves are
    // added.
    if (PHudMoves* moves = PUIManager::Inst().hudMoves()) {
      moves->moveInc(PConfig::BOOSTER_MOVE_INC);
    }
  };
  effect->m_fxAnimation->cbEvents[1] = [self = platform::Ref<PFXBoosterMoveInc>(effect)] {
    if (self) {
      self->ReturnToPool();
    }
  };
  effect->goRoot->SetActive(true);
  GSoundManager::Inst().Add("Sounds/Booster-2 (ShowBottle)", false, nullptr, 0);
  return effect;
}
