/*
 * Leads a berry purchase from the price check through the question to the result notice.
 * OfferBooster stores the answer in the question popup, whose yes calls PurchaseBooster; tabs that
 * buy without a question call ShowBerryResult directly. Each popup is looked up when needed, and a
 * missing one is passed over.
 */
#include "meta/ui/PUIShopNotice.h"

#include <memory>
#include <string>

#include "data/PUserManager.h"
#include "meta/ui/PUIPopupNotEnoughBerry.h"
#include "meta/ui/PUIPurchaseConfirm.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;

PUIPopup* Popup(E_POPUP popup) {
  return PWorldMapUIManager::Inst().Popup(popup);
}

void HideQuestion() {
  if (PUIPopup* question = Popup(E_POPUP::PurchaseConfirm)) {
    question->Hide();
  }
}

}  // namespace

void PUIShopNotice::OfferBooster(const PBoosterItem& row) {
  PShopManager& shop = PShopManager::Inst();
  const auto masking = shop.Masking();
  // A balance equal to the price is enough: 10 berries reach the question for a price of 10, while
  // 9 do not.
  if (PUserManager::Inst().Berry() < row.berry()) {
    ShowNotEnoughBerry(row.berry());
    return;
  }
  auto* question = dynamic_cast<PUIPurchaseConfirm*>(Popup(E_POPUP::PurchaseConfirm));
  if (question == nullptr) {
    return;
  }
  // The popup runs a copy of this function, so the flag is shared between copies; a bool held by
  // value would still be true in the next copy. The row is copied because the answer outlives this
  // call.
  question->cbYes = [row, asked = std::make_shared<bool>(true)] {
    if (*asked) {
      *asked = false;
      PurchaseBooster(row);
    }
  };
  question->Show();
}

void PUIShopNotice::PurchaseBooster(const PBoosterItem& row) {
  const PShopManager::E_RESULT result = PShopManager::Inst().BuyBooster(row);
  // The question closes before the result notice opens.
  HideQuestion();
  ShowBerryResult(result, row.berry());
}

void PUIShopNotice::ShowBerryResult(PShopManager::E_RESULT result, int price) {
  if (result == PShopManager::E_RESULT::Done) {
    ShowDone();
  } else if (result == PShopManager::E_RESULT::NotEnough) {
    ShowNotEnoughBerry(price);
  }
}

void PUIShopNotice::ShowDone() {
  if (PUIPopup* notice = Popup(E_POPUP::ConfirmItemPurchase)) {
    notice->Show();
  }
}

void PUIShopNotice::ShowNotEnoughBerry(int price) {
  if (Popup(E_POPUP::NotEnoughBerry) != nullptr) {
    const auto masking = PShopManager::Inst().Masking();
    PUIPopupNotEnoughBerry::Open(PUserManager::Inst().Berry(), price);
  }
}

void PUIShopNotice::ShowNotEnoughClover() {
  if (PUIPopup* notice = Popup(E_POPUP::NotEnoughClover)) {
    notice->Show();
  }
}
