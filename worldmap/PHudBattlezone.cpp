/*
 * Draws the battle zone button as open or locked by player level and announces the opening once.
 * Start draws the first look; afterwards each fixed step redraws only on a change, then checks the
 * announcement. The button and the announcement both lead to OnTouched.
 */
#include "worldmap/PHudBattlezone.h"

#include <string>

#include "data/PConfig.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "framework/PUILayout.h"
#include "meta/PBattleZoneManager.h"
#include "platform/GameObject.h"
#include "worldmap/PUIPopupNotification.h"

namespace {

constexpr platform::Vec2 kItemButton = {132, 80};
constexpr PUILayout::Look kCaption = {126, 20};

}  // namespace

PHudBattlezone::PHudBattlezone() : PHudFeature(E_POPUP::BattleZone, E_BADGE::BattleZone) {
  // Supplies the number for the badge; the base class is left to draw it.
  countSource = [] { return PBattleZoneManager::Inst().GetNewCount(); };
}

PHudBattlezone& PHudBattlezone::Build(platform::GameObject& grid) {
  using namespace PUILayout;
  platform::GameObject& button = AddButton(grid, kName, {}, {}, kItemButton);
  auto& item = button.AddComponent<PHudBattlezone>();
  button.GetComponent<platform::Button>()->SetOnClick([] { OnTouched(); });
  platform::GameObject& open = Child(button, kName);
  AddLabel(open, "Label", {}, "Hud_BattleZone", kCaption);
  Child(open, "Location (BattleZome Counter)", {48, 32, 0});
  item.sub = open;
  platform::GameObject& locked = Child(button, "Lock");
  AddSprite(locked, "BattleZone Lock", {120, 70});
  // The level is put into the text from the same constant IsOpen compares with, so caption and
  // rule agree.
  AddLabel(locked, "Label", {}, {}, kCaption)
      .SetText(GText::LocalText("PopBattle_locked", {std::to_string(PConfig::BATTLEZONE_OPEN_LV)}));
  item.notOpen = locked;
  return item;
}

bool PHudBattlezone::IsOpen() {
  // The player level as the map's start took it from the progress store: read on every fixed
  // step, the protected stage index would draw from the game's random source each time.
  return PUserManager::Inst().Nowlevel() >= PConfig::BATTLEZONE_OPEN_LV;
}

void PHudBattlezone::ShowIcon() {
  const bool open = IsOpen();
  // Stored as 0 or 1, so the starting -1 equals neither and counts as a change.
  cacheShow = open ? 1 : 0;
  if (sub) {
    sub->SetActive(open);
  }
  if (notOpen) {
    notOpen->SetActive(!open);
  }
}

void PHudBattlezone::Start() {
  PHudFeature::Start();
  ShowIcon();
}

void PHudBattlezone::FixedUpdate() {
  if (cacheShow != (IsOpen() ? 1 : 0)) {
    ShowIcon();
  }
  CheckNotice();
  PHudFeature::FixedUpdate();
}

void PHudBattlezone::CheckNotice() {
  PUserManager& user = PUserManager::Inst();
  if (!IsOpen() || user.IsBattlePopOut()) {
    return;
  }
  // Set before the popup is looked up, so later steps return early and the notice is not shown
  // again on every step. The last callback sets it once more and saves the profile.
  user.IsBattlePopOut(true);
  auto* notice = PWorldMapUIManager::Inst().PopupOf<PUIPopupNotification>(E_POPUP::Notification);
  if (notice == nullptr) {
    return;
  }
  notice->Show();
  notice->Init(GText::LocalText(kNoticeKey), OnTouched, [] {
    PUserManager& profile = PUserManager::Inst();
    profile.IsBattlePopOut(true);
    profile.Save(false);
  });
}

void PHudBattlezone::OnTouched() {
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  // The announcement may be what called this, so it is hidden before the battle zone appears.
  if (PUIPopup* notice = ui.uiPopupNotification()) {
    notice->Hide();
  }
  if (PUIPopup* zone = ui.uiPopupBattleZone()) {
    zone->Show();
  }
}
