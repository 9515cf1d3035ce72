#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// A shop that sells a currency for berries: a button per offer, each passing its text ("Heart 1",
// "Star 4"...), with the offer's price and amount drawn each time the shop is shown. Without the
// berries for it an offer opens the not-enough-berry notice and nothing is taken; a bought one is
// credited at once, the shop closes and the purchase-done notice shows. A press while the shop is
// closed buys nothing, so a double tap buys once.
class PUIPopupCurrencyShop : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  struct Offer {
    std::string_view button;  // the text its button passes
    int berry;                // the price
    int goods;                // the amount of the currency sold
  };

  // One label per offer, in the order of the offers: the price, and the amount where the shop
  // shows it.
  std::vector<platform::Ref<platform::Label>> prices;
  std::vector<platform::Ref<platform::Label>> quantities;
  // The shop restarts a level that ran out of hearts; set only while the "Level" scene runs.
  bool inGameContinue = false;
  // Kept for the caller; the shop never calls it.
  std::function<void()> cbAfterAd;

  std::span<const Offer> offers() const { return m_offers; }

  void Init(std::function<void()> cb) { cbAfterAd = std::move(cb); }
  // Buys the offer of the button text; any other text buys nothing.
  void OnBuy(std::string_view text);
  void OnClose() { Hide(); }

  // Shows the purchase-done notice.
  static void ShowPurchaseDone();

 protected:
  explicit PUIPopupCurrencyShop(std::span<const Offer> offers);

  void OnEnable() override;
  // Credits the goods of a paid offer.
  virtual void Credit(int goods) = 0;
  // After the shop closed on a purchase.
  virtual void AfterPurchase() {}

 private:
  void Buy(int berry, int goods);

  std::span<const Offer> m_offers;
};
