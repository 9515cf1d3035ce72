/*
 * Links the free-berry button to a rewarded video and turns a completed video into a mail-box
 * entry, while each enabling checks the network again to choose between the goods and the notice.
 */
#include "meta/ui/PUIPopupStrawberryShop.h"

#include "data/PItemManager.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "worldmap/PWorldMapUIManager.h"

PUIPopupStrawberryShop::PUIPopupStrawberryShop() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnFree", [this] { OnFree(); });
}

void PUIPopupStrawberryShop::OnEnable() {
  PUIPopup::OnEnable();
  CheckOnline();
}

void PUIPopupStrawberryShop::OnFree() {
  RewardAdsManager::Inst().ShowRewardedAd(
      *this, [this](bool error, int nRewardQnt) { OnAdsRewardCompleteCB(error, nRewardQnt); });
}

void PUIPopupStrawberryShop::OnAdsRewardCompleteCB(bool error, int nRewardQnt) {
  if (error) {
    return;
  }
  // The shop hides before the mail-box popup shows; a video that ended in an error returned above,
  // leaving the shop open and nothing mailed.
  Hide();
  PMailBoxManager::Inst().Add(PMailBoxManager::E_RANDOMADS, PItemManager::Berry, nRewardQnt, 0);
  if (PUIPopup* check = PWorldMapUIManager::Inst().uiPopupCheckMailBox()) {
    check->Show();
  }
}
