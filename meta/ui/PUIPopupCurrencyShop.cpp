/*
 * Fills the offer labels on each showing and turns a button's text into a payment in berries, with
 * the crediting left to the derived shop.
 */
#include "meta/ui/PUIPopupCurrencyShop.h"

#include <string>

#include "framework/GText.h"
#include "meta/ui/PUIPopupNotEnoughBerry.h"
#include "worldmap/PWorldMapUIManager.h"

PUIPopupCurrencyShop::PUIPopupCurrencyShop(std::span<const Offer> offers)
    : PUIPopup(kEscapeFunc), m_offers(offers) {}

void PUIPopupCurrencyShop::OnEnable() {
  PUIPopup::OnEnable();
  for (std::size_t i = 0; i < m_offers.size(); ++i) {
    // The label lists may be shorter than the offers or hold empty entries; such prices and
    // amounts are left undrawn.
    if (i < prices.size() && prices[i]) {
      prices[i]->SetText(std::to_string(m_offers[i].berry));
    }
    if (i < quantities.size() && quantities[i]) {
      quantities[i]->SetText(GText::Format("x{0}", {std::to_string(m_offers[i].goods)}));
    }
  }
}

void PUIPopupCurrencyShop::OnBuy(std::string_view text) {
  for (const Offer& offer : m_offers) {
    if (offer.button == text) {
      Buy(offer.berry, offer.goods);
      return;
    }
  }
}

void PUIPopupCurrencyShop::Buy(int berry, int goods) {
  if (!IsShowing()) {
    return;
  }
  if (!PUIPopupNotEnoughBerry::Pay(berry)) {
    inGameContinue = false;
    return;
  }
  Credit(goods);
  // Hidden before the notice and the hook, so AfterPurchase runs on a closed shop.
  Hide();
  ShowPurchaseDone();
  AfterPurchase();
}

void PUIPopupCurrencyShop::ShowPurchaseDone() {
  if (PUIPopup* done = PWorldMapUIManager::Inst().uiPopupConfirmItemPurchase()) {
    done->Show();
  }
}
