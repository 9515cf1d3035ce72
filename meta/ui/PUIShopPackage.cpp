/*
 * Binds and prices each package's button once, then buys on a click without a question and shows
 * the result.
 */
#include "meta/ui/PUIShopPackage.h"

#include "meta/PShopManager.h"
#include "meta/ui/PUIShopNotice.h"

void PUIShopPackage::Start() {
  PShopManager& shop = PShopManager::Inst();
  const auto masking = shop.Masking();
  for (const PPackage& pack : shop.listPackage) {
    AssignPackageToControl(pack);
  }
}

void PUIShopPackage::AssignPackageToControl(const PPackage& pack) {
  const std::string button = PackagePath(pack) + "/Button (Add Package)";
  // The handler keeps the index and fetches the package at the click, so a package's index must
  // equal its position in listPackage.
  Bind(button,
       [this, index = pack.index()] { OnPackage(PShopManager::Inst().listPackage[index]); });
  SetLabel(button + "/Label (Need Berry)", std::to_string(pack.berry()));
  SetSlotCounts(pack);
}

void PUIShopPackage::OnPackage(const PPackage& pack) {
  PUIShopNotice::ShowBerryResult(PShopManager::Inst().BuyPackage(pack.index()), pack.berry());
}
