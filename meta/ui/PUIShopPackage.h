#pragma once

#include <string>

#include "meta/PPackage.h"
#include "meta/ui/PUIShopTab.h"

// The packages for berries: a package's boosters in slot order and its VIP days, bought at once.
class PUIShopPackage : public PUIShopTab {
 public:
  // The slots' counts of the package, and for berries its price and button.
  void AssignPackageToControl(const PPackage& pack);
  void OnPackage(const PPackage& pack);

 protected:
  void Start() override;
};
