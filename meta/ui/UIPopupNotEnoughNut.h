#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// The notice that the player's chestnuts do not make an exchange: it tells the chestnuts the
// player has. Its button and the back key close it.
class UIPopupNotEnoughNut : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClick";

  UIPopupNotEnoughNut() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Label> currentNutQty;

  // The label tells the given chestnuts (the exchange passes the player's current ones).
  void Init(int lackOfNut);
};
