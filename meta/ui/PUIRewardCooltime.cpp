/*
 * Looks up the free-reward button at each enabling and copies its countdown text on each update.
 */
#include "meta/ui/PUIRewardCooltime.h"

void PUIRewardCooltime::OnEnable() {
  PUIPopup::OnEnable();
  freeReward = PHudFreeReward::Find();
}

void PUIRewardCooltime::Update() {
  if (TimeLabel && freeReward && freeReward->MainCoolTime) {
    TimeLabel->SetText(freeReward->MainCoolTime->text());
  }
}

void PUIRewardCooltime::OnClose() {
  if (IsShowing()) {
    Hide();
  }
}
