/*
 * Closes by deactivating its own game object; the back key ends in the same OnClose.
 */
#include "puzzle/PUIPopupInGameRewards_confirm.h"

#include "platform/GameObject.h"

PUIPopupInGameRewards_confirm::PUIPopupInGameRewards_confirm() : PUIPopup(kEscapeFunc) {}

void PUIPopupInGameRewards_confirm::OnClose() {
  gameObject().SetActive(false);
}
