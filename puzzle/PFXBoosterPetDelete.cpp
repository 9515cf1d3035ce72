/*
 * Places an effect on a cell and lets its animation delete the block there. Create binds the two
 * events to the cell and the effect, then Run moves the effect and sets the trigger that starts
 * the clip carrying them.
 */
#include "puzzle/PFXBoosterPetDelete.h"

#include "puzzle/PBlockSlot.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupBoosterChoice.h"

PFXBoosterPetDelete* PFXBoosterPetDelete::Create(PBlockSlot& slot) {
  PUIPopupBoosterChoice* choice = PUIManager::Inst().uiPopupBoosterChoice();
  platform::GameObject* start = choice != nullptr ? choice->GetStartPos() : &slot.gameObject();
  PFXBoosterPetDelete* effect = Take<PFXBoosterPetDelete>(kPath, start);
  if (effect == nullptr) {
    return nullptr;
  }
  effect->m_slot = &slot;
  if (!effect->m_fxAnimation) {
    effect->m_fxAnimation = &Find<PFXAnimation>(*effect->goRoot);
    effect->m_animtor = effect->goRoot->GetComponentInChildren<platform::Animator>(true);
  }
  // The event comes later than Create, so it checks that the cell still exists.
  effect->m_fxAnimation->cbEvents[0] = [target = platform::Ref<PBlockSlot>(&slot)] {
    if (target) {
      target->DeleteItem(0, true, false);
    }
  };
  effect->m_fxAnimation->cbEvents[1] = [self = platform::Ref<PFXBoosterPetDelete>(effect)] {
    if (self) {
      self->ReturnToPool();
    }
  };
  effect->goRoot->SetActive(true);
  effect->StartRoutine(effect->Run());
  return effect;
}

platform::Routine PFXBoosterPetDelete::Run() {
  // The parent may be the popup's marker rather than the cell, so the position is set explicitly.
  if (PBlockSlot* slot = m_slot.get()) {
    goRoot->transform().SetPosition(slot->transform().position());
  }
  co_await platform::NextFrame{};
  if (platform::Animator* animator = m_animtor.get()) {
    animator->SetTrigger(kTrigger);
  }
  co_await platform::NextFrame{};
}
