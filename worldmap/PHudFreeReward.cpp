/*
 * Runs the free-reward button as a loop between waiting and ready. While m_checking is set, each
 * fixed step asks the ladder for the remaining time and draws it; once nothing remains the polling
 * stops. A click when ready hands over to the ladder's offer, whose callback stores the prize in
 * the static fields, restarts the waiting look and shows the confirmation. Build wires the
 * references that the other methods use, and those methods tolerate empty ones.
 */
#include "worldmap/PHudFreeReward.h"

#include <string>

#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/PUILayout.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/World.h"
#include "worldmap/PHudFreeRewardList.h"
#include "worldmap/PMapTutorial.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

constexpr platform::Vec2 kRewardButton = {132, 96};
constexpr platform::Vec2 kIcon = {56, 56};
constexpr PUILayout::Look kCountdown = {120, 22};

void ShowPopup(PUIPopup* popup) {
  if (popup != nullptr) {
    popup->Show();
  }
}

}  // namespace

PHudFreeReward& PHudFreeReward::Build(platform::GameObject& parent) {
  using namespace PUILayout;
  platform::GameObject& button =
      AddButton(parent, kName, {}, {}, kRewardButton, "Button (FreeReward)");
  auto& widget = button.AddComponent<PHudFreeReward>();
  button.GetComponent<platform::Button>()->SetOnClick(
      [target = platform::Ref<PHudFreeReward>(widget)] {
        // The handler keeps a Ref and tests it, so a click does nothing once the Ref is empty.
        if (target) {
          target->OnClick();
        }
      });
  widget.RewardColor = AddSprite(Child(button, "Sprite (Ring)", {0, 8, 0}), kWaiting, {72, 72});
  platform::GameObject& icons = Child(button, "Items", {0, 8, 0});
  for (int step = 0; step < PFreeRewardLadder::kSteps; ++step) {
    platform::GameObject& icon = Child(icons, "Item-" + std::to_string(step));
    AddSprite(icon, PItemManager::IconSpriteName(PFreeRewardLadder::kPrizes[step].item), kIcon);
    // Icons are appended in step order because ShowIcons compares the list index with the ladder's
    // next step.
    widget.ItemList.emplace_back(icon);
  }
  AddLabel(button, "Label", {0, -34, 0}, "Hud_FreeReward", {126, 20});
  platform::GameObject& countdown = Child(button, "CoolTime", {0, 8, 0});
  // The label sits under its own CoolTime object, which CoolTimeGroup reaches as the label's
  // parent. Moving the label elsewhere would make the wrong object show and hide.
  widget.MainCoolTime = AddLabel(countdown, "Label (CoolTime)", {}, {}, kCountdown);
  return widget;
}

PHudFreeReward* PHudFreeReward::Find() {
  platform::GameObject* object = platform::Engine::Current().world().FindByName(kName);
  return object != nullptr ? object->GetComponent<PHudFreeReward>() : nullptr;
}

void PHudFreeReward::Start() {
  // The player level as the map's start took it: the protected stage index is not read here.
  const int level = PUserManager::Inst().Nowlevel();
  // Level 2 hides the button and closes its gap in the row; level 3 keeps it and asks for the
  // tutorial; level 4 just keeps it.
  if (level < kOpenLevel) {
    gameObject().SetActive(false);
    platform::Grid::RepositionParentOf(gameObject());
    return;
  }
  if (level == kOpenLevel) {
    PMapTutorial::Show(kOpenLevel, "FreeReward");
  }
}

// Its sounds keep their own setting: the panel's showing step is not run.
void PHudFreeReward::OnEnable() {
  ShowIcons();
}

void PHudFreeReward::ShowIcons() {
  const int next = PFreeRewardLadder::NextStep();
  for (std::size_t i = 0; i < ItemList.size(); ++i) {
    if (ItemList[i]) {
      // With next at 2, only the third icon is active. If next matches no index, all icons hide.
      ItemList[i]->SetActive(static_cast<int>(i) == next);
    }
  }
}

platform::Ref<platform::GameObject> PHudFreeReward::CoolTimeGroup() const {
  if (!MainCoolTime) {
    return {};
  }
  return platform::Ref<platform::GameObject>(*MainCoolTime->gameObject().parent());
}

void PHudFreeReward::FixedUpdate() {
  if (m_checking) {
    TimeCheck(true);
  }
}

// An empty remaining time means ready. With updating false this is a pure query, which OnClick
// uses so that a press changes neither the ring nor the polling.
bool PHudFreeReward::TimeCheck(bool updating) {
  const std::optional<int> remaining = m_ladder.Remaining();
  if (!updating) {
    return !remaining;
  }
  if (RewardColor) {
    RewardColor->spriteName = remaining ? kWaiting : kReady;
  }
  if (!remaining) {
    if (auto group = CoolTimeGroup()) {
      group->SetActive(false);
    }
    // FixedUpdate stays idle from here until Restart sets the flag again after a claim.
    m_checking = false;
  } else if (MainCoolTime) {
    MainCoolTime->SetText(PFreeRewardLadder::TimeText(*remaining));
  }
  return !remaining;
}

void PHudFreeReward::OnClick() {
  if (!TimeCheck(false)) {
    ShowPopup(PWorldMapUIManager::Inst().coolTimePopup());
    return;
  }
  // The callback may come after this call has returned, so it holds a Ref to the widget instead of
  // a bare this.
  PFreeRewardLadder::Offer(
      *this, [target = platform::Ref<PHudFreeReward>(*this)](PFreeRewardLadder::Prize prize) {
        if (target) {
          target->OnAdsRewardCompleteCB(prize);
        }
      });
}

void PHudFreeReward::OnAdsRewardCompleteCB(PFreeRewardLadder::Prize prize) {
  // The prize is stored before the confirmation is shown, because the confirmation takes it from
  // these static fields.
  RewardItem = prize.item;
  ItemQty = prize.amount;
  RewardListOut = true;
  Restart();
  ShowPopup(PWorldMapUIManager::Inst().uiPopupConfirmFreeReward());
}

void PHudFreeReward::Restart() {
  if (auto group = CoolTimeGroup()) {
    group->SetActive(true);
  }
  if (RewardColor) {
    RewardColor->spriteName = kWaiting;
  }
  ShowIcons();
  // Without this the countdown would stay frozen, as the ready state had switched the polling off.
  m_checking = true;
}

void PHudFreeReward::OnRewardPopout() {
  auto* list = PWorldMapUIManager::Inst().PopupOf<PHudFreeRewardList>(
      PWorldMapUIManager::E_POPUP::RewardPopout);
  if (list == nullptr) {
    return;
  }
  // The list is shown first and then filled with the marks of the steps taken so far.
  list->Show();
  list->GetRewardItem();
}
