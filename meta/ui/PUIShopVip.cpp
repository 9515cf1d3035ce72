/*
 * Shows the player's running VIP items with their remaining days, or the part for players without
 * any. Start binds the buttons once; Init rebuilds the whole view from the shop manager at each
 * enabling and after a day is added. Items and statuses are parallel lists, paired by position.
 */
#include "meta/ui/PUIShopVip.h"

#include "framework/GText.h"
#include "meta/PShopManager.h"
#include "meta/ui/PUIShopNotice.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) {
    object->SetActive(shown);
  }
}

}  // namespace

void PUIShopVip::Start() {
  PShopManager& shop = PShopManager::Inst();
  const auto masking = shop.Masking();
  for (std::size_t seq = 0; seq < shop.listVip.size(); ++seq) {
    SetClickTrigger(shop.listVip[seq], shop.listVipStatus()[seq]);
  }
  Init();  // its first showing came before its parts were in place
}

void PUIShopVip::OnEnable() {
  PUIShopTab::OnEnable();
  Init();
}

void PUIShopVip::SetClickTrigger(const PVipItem& item, const PVipStatus& /*status*/) {
  // The row's status is found again at each click: a load replaces the statuses.
  const int seq = item.seq();
  // Here the item's own seq serves as the index, while Start and Init pair by position, so each
  // item's seq must equal its place in listVip and listVipStatus.
  const auto status = [seq]() -> const PVipStatus& {
    return PShopManager::Inst().listVipStatus()[static_cast<std::size_t>(seq)];
  };
  const auto row = [seq]() -> const PVipItem& {
    return PShopManager::Inst().listVip[static_cast<std::size_t>(seq)];
  };
  Bind(RowPath(item.templateName()) + "/Button (Add Booster)",
       [this, row, status] { OnBerry(row(), status()); });
  Bind(RowPath(item.templateName()) + "/Button (Add Day)",
       [this, row, status] { OnClover(row(), status()); });
}

void PUIShopVip::Init() {
  PShopManager& shop = PShopManager::Inst();
  const auto masking = shop.Masking();
  // Both parts are active while the rows are filled; the end of this method leaves just one of
  // them shown.
  Show(tmNotVip, true);
  Show(tmVip, true);
  bool active = false;
  for (std::size_t seq = 0; seq < shop.listVip.size(); ++seq) {
    const PVipItem& item = shop.listVip[seq];
    const PVipStatus& status = shop.listVipStatus()[seq];
    SetVipInfo(item, status);
    // SetVipInfo has just shown the row, so hiding has to come after it. A row that expired
    // earlier and runs again thus reappears by itself.
    if (status.IsExpired()) {
      HideVipInfo(item, status);
    } else {
      active = true;
    }
  }
  // One running item is enough for the VIP part; with none, or an empty list, the other part
  // shows.
  Show(tmNotVip, !active);
  Show(tmVip, active);
  if (active && gridVip) {
    gridVip->Reposition();
  }
}

void PUIShopVip::SetVipInfo(const PVipItem& item, const PVipStatus& status) {
  const std::string row = RowPath(item.templateName());
  SetShown(row, true);
  SetLabel(row + "/Slot/Label (Booter Qty)", std::to_string(item.count()));
  SetLabel(row + "/Button (Add Booster)/Label (Need Berry)", "x" + std::to_string(item.berry()));
  SetLabel(row + "/Button (Add Day)/Label (Need Clover)", "x" + std::to_string(item.clover()));
  const std::string days = status.GetRemainDay();
  // The order of the tests matters: std::stoi throws on an empty text, so that case is settled
  // first. A running item with "3" gets the VIP_day text, one with "0" the VIP_lastday text.
  const bool lastDay = status.IsExpired() || days.empty() || std::stoi(days) <= 0;
  SetLabel(row + "/Sale Date/Label (SaleDay)",
           GText::LocalText(lastDay ? "VIP_lastday" : "VIP_day", {days}));
}

void PUIShopVip::HideVipInfo(const PVipItem& item, const PVipStatus& /*status*/) {
  SetShown(RowPath(item.templateName()), false);
}

void PUIShopVip::OnBerry(const PVipItem& item, const PVipStatus& /*status*/) {
  // The berry button goes through the same price check and question as a booster.
  PUIShopNotice::OfferBooster(item);
}

void PUIShopVip::OnClover(const PVipItem& item, const PVipStatus& /*status*/) {
  const PShopManager::E_RESULT result = PShopManager::Inst().AddVipDay(item.seq());
  if (result == PShopManager::E_RESULT::NotEnough) {
    PUIShopNotice::ShowNotEnoughClover();
  } else if (result == PShopManager::E_RESULT::Done) {
    // The added day changes the status, so the rows and their day texts are built again; a refusal
    // leaves them as they are.
    Init();
  }
}
