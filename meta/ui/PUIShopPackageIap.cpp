/*
 * Chooses between goods and notice once at the start, then binds each package to a store purchase.
 * The price label is not written here; only the slot counts are. A granted purchase comes back
 * through a callback that leads to the done notice.
 */
#include "meta/ui/PUIShopPackageIap.h"

#include "meta/PShopManager.h"
#include "meta/ui/PUIShopNotice.h"
#include "platform/Engine.h"

void PUIShopPackageIap::Start() {
  CheckOnline();
  PShopManager& shop = PShopManager::Inst();
  const auto masking = shop.Masking();
  for (const PPackage& pack : shop.listPackage) {
    AssignPackageToControl(pack);
  }
}

void PUIShopPackageIap::CheckOnline() {
  const bool online = platform::Engine::Current().services().reachability().IsReachable();
  if (goodsList) {
    goodsList->SetActive(online);
  }
  if (needConnecttion) {
    needConnecttion->SetActive(!online);
  }
}

void PUIShopPackageIap::AssignPackageToControl(const PPackage& pack) {
  // The package is looked up by its index at the click, so no reference into the list is kept.
  Bind(PackagePath(pack) + "/Button (Add Package)",
       [this, index = pack.index()] { OnPackage(PShopManager::Inst().listPackage[index]); });
  SetSlotCounts(pack);
}

void PUIShopPackageIap::OnPackage(const PPackage& pack) {
  const auto masking = PShopManager::Inst().Masking();
  // The purchase call numbers packages from 1, so index 0 is passed as 1. Its callback may come
  // after the tab is gone, hence the Ref tested before use.
  PShopManager::Inst().BuyPackageIap(pack.index() + 1,
                                     [self = platform::Ref<PUIShopPackageIap>(*this)] {
                                       if (self) {
                                         self->cbReward();
                                       }
                                     });
}

void PUIShopPackageIap::cbReward() {
  PUIShopNotice::ShowDone();
}
