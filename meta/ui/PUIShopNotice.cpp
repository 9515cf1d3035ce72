#include "meta/ui/PUIShopNotice.h"

#include <memory>
#include <string>

#include "data/PUserManager.h"
#include "meta/ui/PUIPopupNotEnoughBerry.h"
#include "meta/ui/PUIPurchaseConfirm.h"
#include "platform/DebugLog.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;

// The popup when the game has it; none, with a debug line, when it has not.
PUIPopup* Built(E_POPUP popup) {
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (!ui.IsBuilt(popup)) {
    platform::DebugLog::Info("PUIShopNotice: the popup " +
                             std::string(PWorldMapPopup::Of(popup).path) + " is not in the game");
    return nullptr;
  }
  return ui.Popup(popup);
}

void HideQuestion() {
  if (PUIPopup* question = Built(E_POPUP::PurchaseConfirm)) {
    question->Hide();
  }
}

}  // namespace

void PUIShopNotice::OfferBooster(const PBoosterItem& row) {
  PShopManager& shop = PShopManager::Inst();
  const auto masking = shop.Masking();
  if (PUserManager::Inst().Berry() < row.berry()) {
    ShowNotEnoughBerry(row.berry());
    return;
  }
  auto* question = dynamic_cast<PUIPurchaseConfirm*>(Built(E_POPUP::PurchaseConfirm));
  if (question == nullptr) {
    return;
  }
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
  if (PUIPopup* notice = Built(E_POPUP::ConfirmItemPurchase)) {
    notice->Show();
  }
}

void PUIShopNotice::ShowNotEnoughBerry(int price) {
  if (Built(E_POPUP::NotEnoughBerry) != nullptr) {
    const auto masking = PShopManager::Inst().Masking();
    PUIPopupNotEnoughBerry::Open(PUserManager::Inst().Berry(), price);
  }
}

void PUIShopNotice::ShowNotEnoughClover() {
  if (PUIPopup* notice = Built(E_POPUP::NotEnoughClover)) {
    notice->Show();
  }
}
