/*
 * Fills one row per booster with its count and price and binds its button; a click hands the
 * booster to the shared purchase question, which does the buying.
 */
#include "meta/ui/PUIShopBooster.h"

#include "meta/PShopManager.h"
#include "meta/ui/PUIShopNotice.h"

void PUIShopBooster::Start() {
  Init();
}

void PUIShopBooster::Init() {
  const auto masking = PShopManager::Inst().Masking();
  m_rows = PShopManager::BoosterRows();
  for (const PBoosterItem& row : m_rows) {
    SetBoosterInfo(row.templateName(), row.count(), row.berry());
    SetClickTrigger(row);
  }
}

void PUIShopBooster::SetBoosterInfo(const std::string& name, int count, int berry) {
  SetLabel(RowPath(name) + "/Slot/Label (Booter Qty)", std::to_string(count));
  SetLabel(RowPath(name) + "/Button (Add Booster)/Label (Need Berry)", std::to_string(berry));
}

void PUIShopBooster::SetClickTrigger(const PBoosterItem& item) {
  // The handler keeps its own copy of the item, so a click does not depend on m_rows staying
  // unchanged.
  Bind(RowPath(item.templateName()) + "/Button (Add Booster)", [this, item] { OnBooster(item); });
}

void PUIShopBooster::OnBooster(const PBoosterItem& item) {
  PUIShopNotice::OfferBooster(item);
}
