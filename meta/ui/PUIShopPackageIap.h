#pragma once

#include "meta/PPackage.h"
#include "meta/ui/PUIShopTab.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The packages at the device's store: offered only while the network is reachable. The store's
// completed purchase is granted by the shop manager; this tab shows the done notice while it
// lives.
class PUIShopPackageIap : public PUIShopTab {
 public:
  platform::Ref<platform::GameObject> goodsList;
  platform::Ref<platform::GameObject> needConnecttion;

  // The goods with a reachable network, else the notice that a connection is needed.
  void CheckOnline();
  void AssignPackageToControl(const PPackage& pack);
  // Starts the store's purchase of the package.
  void OnPackage(const PPackage& pack);
  // The package's purchase was granted.
  void cbReward();

 protected:
  void Start() override;
};
