/*
 * Either takes a price from the player's berries or tells the player what is lacking, and leads
 * from there to the berry shop. Pay decides and goes through Open on a refusal; Open shows the
 * notice before Init fills its labels.
 */
#include "meta/ui/PUIPopupNotEnoughBerry.h"

#include <cstdlib>
#include <string>

#include "data/PUserManager.h"
#include "framework/GText.h"
#include "worldmap/PWorldMapUIManager.h"

void PUIPopupNotEnoughBerry::Init(int nBerry, int nNeedBerry) {
  if (myBerry) {
    myBerry->SetText(GText::LocalText("BerryShop_mine", {std::to_string(nBerry)}));
  }
  if (requireBerry) {
    requireBerry->SetText(
        GText::LocalText("BerryShop_notenough", {std::to_string(std::abs(nNeedBerry))}));
  }
}

void PUIPopupNotEnoughBerry::OnClick() {
  Hide();
  if (PUIPopup* shop = PWorldMapUIManager::Inst().uiPoupStrawberryShop()) {
    shop->Show();
  }
}

bool PUIPopupNotEnoughBerry::Pay(int nPrice) {
  PUserManager& user = PUserManager::Inst();
  const int berry = user.Berry();
  if (berry < nPrice) {
    Open(berry, nPrice);
    return false;
  }
  user.Berry(berry - nPrice);
  return true;
}

void PUIPopupNotEnoughBerry::Open(int nBerry, int nPrice) {
  auto* notice = PWorldMapUIManager::Inst().PopupOf<PUIPopupNotEnoughBerry>(
      PWorldMapUIManager::E_POPUP::NotEnoughBerry);
  if (notice != nullptr) {
    notice->Show();
    // With 30 berries and a price of 50, the labels get 30 and 20.
    notice->Init(nBerry, nPrice - nBerry);
  }
}
