/*
 * Fills the first-purchase rows, hides those already bought and buys a row directly on its click.
 * After a purchase the row disappears, the grid closes up and the tab checks whether anything is
 * left to sell.
 */
#include "meta/ui/PUIShopFirst.h"

#include <algorithm>

#include "meta/PShopManager.h"
#include "meta/ui/PUIShopNotice.h"

void PUIShopFirst::Start() {
  SetShown(kPurchaseAll, false);
  SetShown(kGoods, true);
  Init();
}

void PUIShopFirst::Init() {
  PShopManager& shop = PShopManager::Inst();
  const auto masking = shop.Masking();
  m_rows = PShopManager::FirstRows();
  for (const PBoosterItem& row : m_rows) {
    SetBoosterInfo(row.templateName(), row.count(), row.berry());
    SetClickTrigger(row);
    // Purchases from earlier sessions of the tab count too: a row whose seq is already bought
    // starts hidden.
    SetVisiable(row.templateName(), !shop.isAlreadyBuyFirst(row.seq()));
  }
  CheckPurchaseAll();
}

void PUIShopFirst::SetBoosterInfo(const std::string& name, int count, int berry) {
  SetLabel(RowPath(name) + "/Slot/Label (Booter Qty)", std::to_string(count));
  SetLabel(RowPath(name) + "/Button (Add Booster)/Label (Need Berry)", std::to_string(berry));
}

void PUIShopFirst::SetClickTrigger(const PBoosterItem& item) {
  Bind(RowPath(item.templateName()) + "/Button (Add Booster)", [this, item] { OnBooster(item); });
}

void PUIShopFirst::SetVisiable(const std::string& name, bool isShow) {
  SetShown(RowPath(name), isShow);
}

void PUIShopFirst::CheckPurchaseAll() {
  PShopManager& shop = PShopManager::Inst();
  // An empty list also counts as all bought, because all_of is true for no rows; m_rows must
  // therefore be filled before this check.
  const bool all = std::ranges::all_of(
      m_rows, [&shop](const PBoosterItem& row) { return shop.isAlreadyBuyFirst(row.seq()); });
  if (all) {
    SetShown(kPurchaseAll, true);
    SetShown(kGoods, false);
  }
}

void PUIShopFirst::OnBooster(const PBoosterItem& item) {
  const PShopManager::E_RESULT result = PShopManager::Inst().BuyFirstItem(item);
  PUIShopNotice::ShowBerryResult(result, item.berry());
  // After a refused purchase the row stays visible and can be tried again.
  if (result != PShopManager::E_RESULT::Done) {
    return;
  }
  SetVisiable(item.templateName(), false);
  // The grid is laid out only after the row is hidden, so that its gap can close.
  Reposition(kGrid);
  CheckPurchaseAll();
}
