#pragma once

#include <vector>

#include "framework/PUIBase.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

// A row of small hearts that fills up while the next heart recharges: the share of the recharge
// time that has passed lights as many of them, left to right. With full hearts none is lit.
class PUIHeartShopTimer : public PUIBase {
 public:
  static constexpr const char* kLit = "Heart-Small";
  static constexpr const char* kUnlit = "Heart-Small-(Grey)";

  std::vector<platform::Ref<platform::Sprite>> spr;

  // How many of the row's sprites are lit with the seconds left in the running recharge; none
  // when the row is empty or has more sprites than the recharge has seconds.
  static int LitCount(int sprites, int secondsLeft);

 protected:
  void FixedUpdate() override;
};
