/*
 * Builds the three popups of the free-reward ladder and registers each one under its popup id,
 * together with the window it stands in. A builder adds the popup's component first, then its
 * labels and buttons, and leaves references to the changing parts in the component's fields. The
 * list takes its prizes from PFreeRewardLadder, one row a step, so the ladder's table sets both
 * the rows and the list's height.
 */
#include "meta/ui/PFreeRewardTemplates.h"

#include <string>

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "meta/PFreeRewardLadder.h"
#include "meta/ui/PUIPopupConfirmFreeReward.h"
#include "meta/ui/PUIRewardCooltime.h"
#include "platform/ClipArea.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PHudFreeRewardList.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

// The ten steps fit the list's window.
constexpr float kStepPitch = 60;
// The height follows the ladder: ten steps give 60 * 10 + 20 = 620.
constexpr Vec2 kList = {560, kStepPitch* PFreeRewardLadder::kSteps + 20};
constexpr float kListInset = 6;
constexpr Vec2 kStep = {540, 54};
constexpr Vec2 kIcon = {44, 44};
constexpr Vec2 kMark = {36, 36};
constexpr Look kStepText = {260, 24};
constexpr Look kMessage = {640, 24};

void BuildCoolTime(GameObject& root) {
  auto& popup = root.AddComponent<PUIRewardCooltime>();
  AddLabel(root, "Label (Message)", {0, 60, 0}, "PopFreeReward_cooltime");
  popup.TimeLabel = AddLabel(root, "Label (Time)", {0, 10, 0}, {}, {200, 36});
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", popup.backKeyFunc());
}

void BuildConfirm(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupConfirmFreeReward>();
  popup.rewardMsg = AddLabel(root, "Label (Message)", {0, 50, 0}, {}, kMessage);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", popup.backKeyFunc());
}

// A step of the list: its prize and amount, with the lock of a step to come and the mark of one
// received over it.
void BuildStep(GameObject& list, PHudFreeRewardList& popup, int step) {
  const PFreeRewardLadder::Prize prize = PFreeRewardLadder::kPrizes[step];
  GameObject& row = Child(list, "Reward-" + std::to_string(step), {0, -kStepPitch * step, 0});
  AddSprite(row, "Panel (FreeReward Row)", kStep);
  AddIconAmount(row, "Sprite (Icon)", PItemManager::IconSpriteName(prize.item), kIcon,
                "Label (Qty)", {-180, 0, 0}, kStepText)
      .SetText("x" + std::to_string(prize.amount));
  // The lock and the mark share one spot and both are left active here. Their names come from the
  // popup's own constants, so the two sides cannot drift apart.
  AddSprite(Child(row, PHudFreeRewardList::kLock, {200, 0, 0}), "FreeReward Lock", kMark);
  AddSprite(Child(row, PHudFreeRewardList::kRecieve, {200, 0, 0}), "FreeReward Recieve", kMark);
  // Rows are added in step order, so Rewards[i] is the row of step i.
  popup.Rewards.emplace_back(row);
}

void BuildList(GameObject& root) {
  auto& popup = root.AddComponent<PHudFreeRewardList>();
  AddTitleRow(root, root, 380, "PopFreeReward_title");
  GameObject& view = Child(root, "Scroll View", {0, -10, 0});
  AddSprite(view, "Panel (List)", kList);
  view.AddComponent<platform::ClipArea>(kList);
  // The centre of the first row, measured from the middle of the view: 620 / 2 - 30 - 6 = 274. The
  // others go down from it, the tenth to 274 - 9 * 60 = -266.
  GameObject& panel = Child(view, "Panel", {0, kList.y / 2 - kStepPitch / 2 - kListInset, 0});
  popup.uiScrollview = panel;
  for (int step = 0; step < PFreeRewardLadder::kSteps; ++step) {
    BuildStep(panel, popup, step);
  }
}

}  // namespace

void RegisterFreeRewardTemplates(platform::TemplateRegistry& registry) {
  PWorldMapPopup::Register(registry, E_ID::CoolTime, Window("Popup (Notice)", BuildCoolTime));
  PWorldMapPopup::Register(registry, E_ID::ConfirmFreeReward,
                           Window("Popup (Notice)", BuildConfirm));
  PWorldMapPopup::Register(registry, E_ID::RewardPopout, Window("Popup (FreeReward)", BuildList));
}
