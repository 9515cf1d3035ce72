#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// The chestnut exchange: four offers turn chestnuts into berries, which are sent by mail. Without
// the chestnuts for an offer the not-enough-chestnut notice tells the player's chestnuts and
// nothing is taken.
class NutExchange : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  NutExchange();

  platform::Ref<platform::Label> currentNutQty;
  // The last offer chosen.
  int requestNut = 0;
  int rewardBerry = 0;

  void Btn6() { Choose(6, 3); }
  void Btn12() { Choose(12, 6); }
  void Btn20() { Choose(20, 10); }
  void Btn40() { Choose(40, 20); }
  void exchange(int nutQty, int berryQty);
  void showNutQty();
  // Shows the not-enough-chestnut notice with the player's chestnuts.
  static void myNutQty(int myNut);
  void OnClose() { Hide(); }

 protected:
  void OnEnable() override;

 private:
  void Choose(int nutQty, int berryQty);
};
