#include "puzzle/PUIPopupInGameRewards_confirm.h"

#include "platform/GameObject.h"

PUIPopupInGameRewards_confirm::PUIPopupInGameRewards_confirm() : PUIPopupBase(kEscapeFunc) {
  RegisterMessage("OnClose", [this] { OnClose(); });
}

void PUIPopupInGameRewards_confirm::OnClose() {
  gameObject().SetActive(false);
}
