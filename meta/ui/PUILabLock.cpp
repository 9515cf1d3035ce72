/*
 * Shows the berry price and level of a locked lab and runs cbUnlock only after the player
 * confirms.
 */
#include "meta/ui/PUILabLock.h"

#include <string>

#include "framework/GText.h"
#include "meta/ui/PUIPopupLabUnlockConfirm.h"
#include "worldmap/PWorldMapUIManager.h"

void PUILabLock::Init(int costBerry, int level) {
  if (lbBerryQty) {
    lbBerryQty->SetText(GText::Format("x{0}", {std::to_string(costBerry)}));
  }
  if (lbLevel) {
    lbLevel->SetText(GText::LocalText("PopLab_openlevel", {std::to_string(level)}));
  }
}

void PUILabLock::OnUnlockByBerry() {
  auto* confirm = PWorldMapUIManager::Inst().PopupOf<PUIPopupLabUnlockConfirm>(
      PWorldMapUIManager::E_POPUP::LabUnlockConfirm);
  if (confirm == nullptr) {
    return;
  }
  // The popup keeps this callback after the call returns, so it holds a Ref and tests it instead
  // of capturing this.
  confirm->cbYes = [view = platform::Ref<PUILabLock>(*this)] {
    if (view) {
      view->OnConfirm();
    }
  };
  confirm->Show();
}

void PUILabLock::OnConfirm() {
  if (cbUnlock) {
    cbUnlock();
  }
}
