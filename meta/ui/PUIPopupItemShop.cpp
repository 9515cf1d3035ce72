/*
 * Switches the shop's panels and, with debug set, changes the user's currencies directly through
 * PUserManager.
 */
#include "meta/ui/PUIPopupItemShop.h"

#include "data/PUserManager.h"

void PUIPopupItemShop::Start() {
  PUIPopup::Start();
  if (debug) {
    AddCurrencies();
  }
}

void PUIPopupItemShop::OnTab(std::size_t index) {
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i]) {
      // Each panel is set, not just the chosen one, so an index past the last tab hides them all.
      tabs[i]->SetActive(i == index);
    }
  }
}

void PUIPopupItemShop::AddCurrencies() {
  PUserManager& user = PUserManager::Inst();
  user.Berry(user.Berry() + kDebugAmount);
  user.Clover(user.Clover() + kDebugAmount);
  user.Heart(user.Heart() + kDebugAmount);
}

void PUIPopupItemShop::ZeroCurrencies() {
  PUserManager& user = PUserManager::Inst();
  user.Berry(0);
  user.Clover(0);
  user.Heart(0);
}
