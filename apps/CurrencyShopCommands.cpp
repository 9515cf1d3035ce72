/*
 * Works the currency shops through their own popups, so a script takes the path of a player's
 * button press. Each purchase or exchange first goes through Shown, which opens the popup or
 * throws, and then calls the handler of the chosen button. Popups is the reading side: it reports
 * which popups are open and thereby what a purchase led to.
 */
#include "apps/CurrencyShopCommands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "meta/ui/NutExchange.h"
#include "meta/ui/PUIPopupCurrencyShop.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;

// The popup is already open when this returns, so it stays open if the caller then throws over a
// wrong offer or amount.
PUIPopup& Shown(E_POPUP id) {
  PUIPopup* popup = PWorldMapUIManager::Inst().Popup(id);
  if (popup == nullptr) {
    throw ScriptRunner::Error("currency: this scene has no such shop");
  }
  popup->Show();
  return *popup;
}

// Opens the shop and presses the offer's button.
void Buy(E_POPUP id, const std::string& offer) {
  auto* shop = dynamic_cast<PUIPopupCurrencyShop*>(&Shown(id));
  for (const PUIPopupCurrencyShop::Offer& row : shop->offers()) {
    // OnBuy is reached only for an offer the shop lists. The texts must match exactly: "heart 4"
    // looks for "Heart 4" and fails if no row has that button, and "heart 03" does not find "Heart
    // 3".
    if (row.button == offer) {
      shop->OnBuy(offer);
      return;
    }
  }
  throw ScriptRunner::Error("currency: the shop has no offer '" + offer + "'");
}

void Exchange(const std::string& nuts) {
  auto* exchange = dynamic_cast<NutExchange*>(&Shown(E_POPUP::Exchange));
  // Each amount has its own handler without parameters, so the typed text selects a member
  // function pointer: "12" finds Btn12, which is then called on the popup. "15" finds nothing and
  // ends in the error.
  const std::map<std::string, void (NutExchange::*)()> buttons = {{"6", &NutExchange::Btn6},
                                                                  {"12", &NutExchange::Btn12},
                                                                  {"20", &NutExchange::Btn20},
                                                                  {"40", &NutExchange::Btn40}};
  const auto button = buttons.find(nuts);
  if (exchange == nullptr || button == buttons.end()) {
    throw ScriptRunner::Error("currency exchange takes 6, 12, 20 or 40 chestnuts");
  }
  (exchange->*button->second)();
}

nlohmann::json Popups() {
  // Starts as JSON null and becomes an object with the first key assigned.
  nlohmann::json shown;
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  // The first entry spells out std::pair because the element type is deduced from it; the braced
  // entries after it convert to that type.
  for (const auto& [name, id] : {std::pair{"heartShop", E_POPUP::HeartShop},
                                 {"starShop", E_POPUP::StarShop},
                                 {"berryShop", E_POPUP::StrawberryShop},
                                 {"exchange", E_POPUP::Exchange},
                                 {"purchaseDone", E_POPUP::ConfirmItemPurchase},
                                 {"notEnoughBerry", E_POPUP::NotEnoughBerry},
                                 {"notEnoughNut", E_POPUP::NotenoughNut},
                                 {"exchangeDone", E_POPUP::GetNutAlert},
                                 {"checkMailBox", E_POPUP::CheckMailBox}}) {
    PUIPopup* popup = ui.Popup(id);
    // A popup the scene lacks is reported as false, so the output has the same nine keys in each
    // case.
    shown[name] = popup != nullptr && popup->IsShowing();
  }
  return shown;
}

}  // namespace

void AddCurrencyShopCommands(ScriptRunner& runner, std::ostream& out) {
  runner.AddCommand("currency", "heart N|star N|berryvideo|exchange N|popups",
                    [&out](const ScriptRunner::Line& line) {
                      const std::string what = line.args.empty() ? "" : line.args[0];
                      if (line.args.size() == 2 && what == "heart") {
                        // The shop's button names consist of a word and the number, so "heart 3"
                        // becomes "Heart 3".
                        Buy(E_POPUP::HeartShop, "Heart " + line.args[1]);
                      } else if (line.args.size() == 2 && what == "star") {
                        Buy(E_POPUP::StarShop, "Star " + line.args[1]);
                      } else if (line.args.size() == 2 && what == "exchange") {
                        Exchange(line.args[1]);
                      } else if (line.args.size() == 1 && what == "berryvideo") {
                        // The handler is reached by its name as text, so renaming OnFree would not
                        // be caught by the compiler here.
                        Shown(E_POPUP::StrawberryShop).gameObject().SendMessage("OnFree");
                      } else if (line.args.size() == 1 && what == "popups") {
                        out << Popups().dump() << std::endl;
                      } else {
                        throw ScriptRunner::Error(
                            "currency takes heart N, star N, berryvideo, exchange N or popups");
                      }
                    });
}
