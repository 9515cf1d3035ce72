/*
 * Shows either the won item or the miss and holds the pooled icon meanwhile. Init replaces the
 * icon and OnClose gives it back.
 */
#include "meta/ui/PUIPopupRouletteResult.h"

#include "data/PItemManager.h"
#include "framework/GPoolManager.h"
#include "framework/GText.h"

PUIPopupRouletteResult::PUIPopupRouletteResult() : PUIPopup(kEscapeFunc) {}

void PUIPopupRouletteResult::Init(bool isSuccess, int type, const std::string& itemName,
                                  int count) {
  if (goGetItem) {
    goGetItem->SetActive(isSuccess);
  }
  if (goEmptyItem) {
    goEmptyItem->SetActive(!isSuccess);
  }
  // The former icon has to go first, since goIcon holds only one and is overwritten below.
  ReleaseIcon();
  if (tmIcon) {
    goIcon = PItemManager::MakeBoosterIcon(type, *tmIcon);
  }
  if (isSuccess && lbMsg) {
    lbMsg->SetText(GText::LocalText("PopRoulette_result", {itemName, std::to_string(count)}));
  }
}

void PUIPopupRouletteResult::OnClose() {
  Hide();
  ReleaseIcon();
}

void PUIPopupRouletteResult::ReleaseIcon() {
  if (goIcon) {
    GPoolManager::Inst().Delete(*goIcon);
    goIcon.reset();
  }
}
