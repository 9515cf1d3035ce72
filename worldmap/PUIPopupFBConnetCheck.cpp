/*
 * Picks one of two messages each time the popup is enabled, from the success flag as it stands at
 * that moment, so a later change shows only on the next enable.
 */
#include "worldmap/PUIPopupFBConnetCheck.h"

#include "platform/GameObject.h"

PUIPopupFBConnetCheck::PUIPopupFBConnetCheck() : PUIPopup(kFailedFunc) {
  RegisterMessage(kSuccessFunc, [this] { Hide(); });
}

void PUIPopupFBConnetCheck::OnEnable() {
  PUIPopup::OnEnable();
  if (goSuccess) {
    goSuccess->SetActive(success);
  }
  if (goFailed) {
    goFailed->SetActive(!success);
  }
}
