/*
 * Sets up the shared currency shop with a table of offers that trade berries for clovers, and
 * supplies the step that credits the clovers.
 */
#pragma once

#include <array>

#include "data/PConfig.h"
#include "meta/ui/PUIPopupCurrencyShop.h"

// The clover shop: clovers for berries.
class PUIPopupStarShop : public PUIPopupCurrencyShop {
 public:
  static constexpr std::array<Offer, 4> kOffers = {{
      {"Star 1", PConfig::STAR1_SHOP_DEC_BERRY, PConfig::STAR1_SHOP_INC_STAR},
      {"Star 2", PConfig::STAR2_SHOP_DEC_BERRY, PConfig::STAR2_SHOP_INC_STAR},
      {"Star 3", PConfig::STAR3_SHOP_DEC_BERRY, PConfig::STAR3_SHOP_INC_STAR},
      {"Star 4", PConfig::STAR4_SHOP_DEC_BERRY, PConfig::STAR4_SHOP_INC_STAR},
  }};

  // The table is static, so it exists before the base constructor receives it; an ordinary member
  // would not yet.
  PUIPopupStarShop() : PUIPopupCurrencyShop(kOffers) {}

 protected:
  void Credit(int goods) override;
};
