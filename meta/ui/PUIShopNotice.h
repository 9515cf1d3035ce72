#pragma once

#include <functional>

#include "meta/PBoosterItem.h"
#include "meta/PShopManager.h"

// The shop tabs' way to the shared purchase popups of the map: the question before a booster is
// bought, the purchase-done notice and the notices of too few berries or clovers. A popup that the
// game does not have is left out with a debug line.
class PUIShopNotice {
 public:
  PUIShopNotice() = delete;

  // Below the booster's price the not-enough-berries notice; otherwise the purchase question,
  // whose yes buys the booster once (a second tap on yes buys nothing).
  static void OfferBooster(const PBoosterItem& row);
  // Buys the booster (the balance is checked again), closes the question and shows the result.
  static void PurchaseBooster(const PBoosterItem& row);
  // The notice that belongs to a purchase's result: done, or too few berries for the price.
  static void ShowBerryResult(PShopManager::E_RESULT result, int price);

  static void ShowDone();
  // The player's berries and how many the price lacks.
  static void ShowNotEnoughBerry(int price);
  static void ShowNotEnoughClover();
};
