/*
 * Drives the laboratory button from the player's level and the laboratory manager. Each fixed step
 * redraws the look if the openness changed, tries the two announcements and then lets the base
 * class poll the badge. Both announcements go through ShowNotice, whose popup leads to OpenLab,
 * the same path a tap takes.
 */
#include "worldmap/PHudLab.h"

#include "data/PConfig.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "framework/PUILayout.h"
#include "meta/PLabManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "worldmap/PMapTutorial.h"
#include "worldmap/PUIPopupNotification.h"
#include "worldmap/PWorldMapManager.h"

namespace {

bool Showing(const PUIPopup* popup) {
  return popup != nullptr && popup->IsShowing();
}

// Whatever the answer, the announcement counts as seen.
void RememberSeen() {
  PUserManager& user = PUserManager::Inst();
  user.IsLabPopOut(true);
  user.Save(false);
}

}  // namespace

PHudLab& PHudLab::AddTo(platform::GameObject& grid, platform::Vec3 position) {
  using namespace PUILayout;
  platform::GameObject& button = AddButton(grid, "Lab", position, {}, {132, 80});
  auto& lab = button.AddComponent<PHudLab>();
  button.GetComponent<platform::Button>()->SetOnClick([target = platform::Ref<PHudLab>(lab)] {
    if (target) {
      target->OnClick();
    }
  });
  platform::GameObject& open = Child(button, "Sub");
  AddLabel(open, "Label", {}, "Hud_Lab", {126, 20});
  lab.sub = open;
  platform::GameObject& locked = Child(button, "Not Open");
  AddSprite(locked, "Lab Locked", {132, 80});
  // The caption is formatted here with the opening level, so it follows LAB_OPEN_LV.
  AddLabel(locked, "Label", {}, {}, {126, 18})
      .SetText(GText::LocalText("Hud_LabLocked", {std::to_string(PConfig::LAB_OPEN_LV)}));
  lab.notOpen = locked;
  Child(Child(button, "Lab"), "Location (Lab Counter)", {48, 32, 0});
  return lab;
}

PHudLab::PHudLab() : PHudFeature(E_POPUP::Lab, E_BADGE::Lab) {
  // The source is set in the constructor so that it is in place for the first poll, which Start
  // makes.
  countSource = [] { return PLabManager::Inst().GetBadgeCount(); };
}

bool PHudLab::IsOpen() {
  return PUserManager::Inst().Nowlevel() >= PConfig::LAB_OPEN_LV;
}

void PHudLab::Start() {
  // The look is drawn unconditionally first: cacheShow starts false, so FixedUpdate would see no
  // change for a locked laboratory and leave both looks as they were built.
  ShowIcon(IsOpen());
  PHudFeature::Start();
}

void PHudLab::ShowIcon(bool open) {
  cacheShow = open;
  if (sub) {
    sub->SetActive(open);
  }
  if (notOpen) {
    notOpen->SetActive(!open);
  }
}

void PHudLab::FixedUpdate() {
  if (IsOpen() != cacheShow) {
    ShowIcon(IsOpen());
  }
  NoticeOnce();
  NoticeNewRecipes();
  PHudFeature::FixedUpdate();
}

void PHudLab::NoticeOnce() {
  PUserManager& user = PUserManager::Inst();
  // Only the exact opening level qualifies, so a player first seen above it gets no such notice.
  if (user.Nowlevel() != PConfig::LAB_OPEN_LV || user.IsLabPopOut()) {
    return;
  }
  // The flag is set before the notice is shown; otherwise the next fixed step would show it again
  // while the player is still reading.
  user.IsLabPopOut(true);
  ShowNotice("PopLab_lookaround");
}

void PHudLab::NoticeNewRecipes() {
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  // While either notice is up the new-recipe mark is left in place, so the announcement is only
  // postponed to a later step.
  if (Showing(ui.uiPopupNotification()) || Showing(ui.uiPopupQuestNotify())) {
    return;
  }
  PLabManager& lab = PLabManager::Inst();
  if (lab.IsNewNode() <= 0) {
    return;
  }
  // Clearing the mark before showing keeps the same recipes from being announced on every step.
  lab.ClearNewNode();
  ShowNotice("PopLab_checkout");
}

void PHudLab::ShowNotice(std::string_view key) {
  auto* notice = PWorldMapUIManager::Inst().PopupOf<PUIPopupNotification>(E_POPUP::Notification);
  if (notice == nullptr) {
    return;
  }
  notice->Init(GText::LocalText(key), OpenLab, RememberSeen);
  notice->Show();
}

void PHudLab::OnClick() {
  OpenLab();
}

void PHudLab::OpenLab() {
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (PUIPopup* notice = ui.uiPopupNotification()) {
    // The notice is hidden before the laboratory opens, as this may be running as the notice's own
    // answer.
    notice->Hide();
  }
  if (PUIPopup* lab = ui.uiPopupLab()) {
    lab->Show();
  }
  // At stage level 7 the tutorial is asked for with 5, at 8 or 12 with 8.
  PMapTutorial::Show(PWorldMapManager::Inst().Lv() < 8 ? 5 : 8, "Lab");
}
