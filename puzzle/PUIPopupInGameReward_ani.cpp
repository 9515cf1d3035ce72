/*
 * Hands the animation event over to the gift popup's OnFinishAni; when the registry has no such
 * popup, the event is ignored.
 */
#include "puzzle/PUIPopupInGameReward_ani.h"

#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupInGameRewards.h"

PUIPopupInGameReward_ani::PUIPopupInGameReward_ani() {
  RegisterMessage(kDisappearEvent, [this] { OnDisappear(); });
}

void PUIPopupInGameReward_ani::OnDisappear() {
  if (PUIPopupInGameRewards* gift = PUIManager::Inst().uiPopupInGameRewards()) {
    gift->OnFinishAni();
  }
}
