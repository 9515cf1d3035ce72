#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "worldmap/PNotEnoughBerryNotice.h"

// The notice that the player's berries do not pay for something: the balance and how many berries
// are missing. Its button and the back key close it and open the berry shop.
class PUIPopupNotEnoughBerry : public PUIPopup, public PNotEnoughBerryNotice {
 public:
  static constexpr const char* kEscapeFunc = "OnClick";

  PUIPopupNotEnoughBerry() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Label> myBerry;
  platform::Ref<platform::Label> requireBerry;

  void Init(int nBerry, int nNeedBerry) override;
  void OnClick();

  // Takes the price from the player's berries when they pay it. Otherwise nothing is taken, the
  // notice shows the balance and the shortfall, and the result is false.
  static bool Pay(int nPrice);
  // Shows the notice filled with the balance and the shortfall of a price.
  static void Open(int nBerry, int nPrice);

 protected:
  void OnBackKey() override { OnClick(); }
};
