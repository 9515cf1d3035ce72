/*
 * Passes yes on to the caller's callback and leaves hiding the question to it.
 */
#include "worldmap/PUIPopupUnlockConfirm.h"

PUIPopupUnlockConfirm::PUIPopupUnlockConfirm() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnYes", [this] { OnYes(); });
}

void PUIPopupUnlockConfirm::OnYes() {
  if (cbConfirm) {
    cbConfirm();
  }
}
