#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// The notice that the berries do not pay for a package: the balance and the amount missing.
class PUIPopupNotEnoughBerryForShop : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupNotEnoughBerryForShop() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Label> lbNeedBerry;
  platform::Ref<platform::Label> lbBerry;

  // The balance, and the shortfall (its sign does not matter).
  void Init(int nBerry, int nNeedBerry);
  void OnClose() { Hide(); }
};
