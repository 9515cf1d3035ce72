#pragma once

#include <array>
#include <string>

#include "data/PConfig.h"
#include "meta/ui/PUIPopupCurrencyShop.h"

// The heart shop: hearts for berries, with the wait for the next free heart. Hearts bought may go
// above the recharge limit. Shown during a level, a purchase spends a heart at once and restarts
// the level.
class PUIPopupHeartShop : public PUIPopupCurrencyShop {
 public:
  static constexpr std::array<Offer, 4> kOffers = {{
      {"Heart 1", PConfig::HEART1_SHOP_DEC_BERRY, PConfig::HEART1_SHOP_INC_HEART},
      {"Heart 3", PConfig::HEART3_SHOP_DEC_BERRY, PConfig::HEART3_SHOP_INC_HEART},
      {"Heart 5", PConfig::HEART5_SHOP_DEC_BERRY, PConfig::HEART5_SHOP_INC_HEART},
      {"Heart 8", PConfig::HEART8_SHOP_DEC_BERRY, PConfig::HEART8_SHOP_INC_HEART},
  }};

  PUIPopupHeartShop() : PUIPopupCurrencyShop(kOffers) {}

  platform::Ref<platform::Label> lbChargeTime;
  // The wait text last drawn.
  std::string cacheTime;

  void UpdateTime();

 protected:
  void FixedUpdate() override { UpdateTime(); }
  void Credit(int goods) override;
  void AfterPurchase() override;
};
