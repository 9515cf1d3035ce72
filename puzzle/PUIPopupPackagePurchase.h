#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "data/PItemManager.h"
#include "framework/PUIPopup.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

// The offer of a booster package for berries from the clear popup.
class PUIPopupPackagePurchase : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  struct Package {
    int nPrice;                                                 // berries
    std::array<std::pair<PItemManager::E_TYPE, int>, 4> items;  // a count of 0 is no item
  };
  // Packages 1 and 2.
  static const Package* Find(int nPackageNo);
  // The localisation key of a booster's name as a package lists it; empty for other types.
  static std::string_view ItemNameKey(PItemManager::E_TYPE eType);

  PUIPopupPackagePurchase();

  platform::Ref<platform::Label> lbBerry;
  platform::Ref<platform::GameObject> goPack1;
  platform::Ref<platform::GameObject> goPack2;
  int packageNo = 0;
  int berry = 0;

  void Init(int nPackageNo, int nBerry);
  // Takes the price and adds the package's boosters; below the price it shows the shortfall
  // notice and changes nothing.
  void OnPurchase();
  void OnClose() { Hide(); }
};
