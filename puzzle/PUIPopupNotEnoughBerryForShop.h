#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// The level's notice that the berries do not pay for something (a package, more moves): the
// balance and the amount missing.
class PUIPopupNotEnoughBerryForShop : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupNotEnoughBerryForShop() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Label> lbNeedBerry;
  platform::Ref<platform::Label> lbBerry;

  // The balance, and the shortfall (its sign does not matter).
  void Init(int nBerry, int nNeedBerry);
  // Shows the level's notice with the balance and the shortfall.
  static void Open(int nBerry, int nNeedBerry);
  void OnClose() { Hide(); }
};
