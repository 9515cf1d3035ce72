/*
 * Trades chestnuts for berries at fixed offers. A button's message goes through Choose, which
 * notes the offer and calls exchange. That either takes the chestnuts, mails the berries and shows
 * the alert, or leaves the balance alone and shows the notice. The quantity label is redrawn on
 * enable and after a completed exchange.
 */
#include "meta/ui/NutExchange.h"

#include <cstdint>
#include <string>

#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/UIPopupGetNutAlert.h"
#include "meta/ui/UIPopupNotEnoughNut.h"
#include "platform/GameRandom.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {
using E_POPUP = PWorldMapUIManager::E_POPUP;
constexpr std::uint32_t kMaskSeed = 0x4e555453;
}  // namespace

NutExchange::NutExchange() : PUIPopup(kEscapeFunc) {
  RegisterMessage("Btn6", [this] { Btn6(); });
  RegisterMessage("Btn12", [this] { Btn12(); });
  RegisterMessage("Btn20", [this] { Btn20(); });
  RegisterMessage("Btn40", [this] { Btn40(); });
}

void NutExchange::OnEnable() {
  PUIPopup::OnEnable();
  showNutQty();
}

void NutExchange::showNutQty() {
  // Also drawn when the map makes the popup: the protected chestnuts are read with draws of the
  // exchange's own, so that the play's draws stay as they were.
  static platform::RandomSource maskRandom(kMaskSeed);
  // A named local, so that it still lives when the chestnuts are read below.
  const platform::ScopedGameRandom masking(maskRandom);
  if (currentNutQty) {
    currentNutQty->SetText(GText::LocalText("Exchange_Desc_CurrentQty",
                                            {std::to_string(PUserManager::Inst().Chestnut())}));
  }
}

void NutExchange::Choose(int nutQty, int berryQty) {
  requestNut = nutQty;
  rewardBerry = berryQty;
  exchange(nutQty, berryQty);
}

void NutExchange::exchange(int nutQty, int berryQty) {
  PUserManager& user = PUserManager::Inst();
  const int myNut = user.Chestnut();
  // A balance equal to the price is enough: 6 chestnuts pay the offer of 6 and leave 0, while 5
  // bring the notice.
  if (myNut < nutQty) {
    myNutQty(myNut);
    return;
  }
  user.Chestnut(myNut - nutQty);
  // Payment and mail are both done before a popup is looked up, so the exchange stands even when
  // there is no alert to show.
  PMailBoxManager::Inst().Add(PMailBoxManager::E_EXCHANGE, PItemManager::Berry, berryQty, 0);
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (auto* alert = ui.PopupOf<UIPopupGetNutAlert>(E_POPUP::GetNutAlert)) {
    alert->Show();
    alert->Init(nutQty, berryQty);
  }
  showNutQty();
}

void NutExchange::myNutQty(int myNut) {
  if (auto* notice =
          PWorldMapUIManager::Inst().PopupOf<UIPopupNotEnoughNut>(E_POPUP::NotenoughNut)) {
    notice->Show();
    notice->Init(myNut);
  }
}
