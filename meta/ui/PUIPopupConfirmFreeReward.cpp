/*
 * Turns the item type held by PHudFreeReward into a roulette row to name the prize, so that
 * class's static fields must be set before the popup is enabled.
 */
#include "meta/ui/PUIPopupConfirmFreeReward.h"

#include <string>

#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PRowDescription.h"
#include "framework/GText.h"
#include "platform/Engine.h"
#include "worldmap/PHudFreeReward.h"

int PUIPopupConfirmFreeReward::RowOf(int itemType) {
  switch (itemType) {
    case PItemManager::Unicorn:
      return 1;
    case PItemManager::Berry:
      return 2;
    case PItemManager::Cross:
      return 3;
    case PItemManager::MoveInc:
      return 5;
    case PItemManager::Clover:
      return 6;
    case PItemManager::Bomb:
      return 7;
    default:
      return -1;
  }
}

void PUIPopupConfirmFreeReward::OnEnable() {
  PUIPopup::OnEnable();
  if (const int row = RowOf(PHudFreeReward::RewardItem); row >= 0) {
    if (const PRoulette* named = PCsvManager::Inst().csvRoulette().GetViaSeq(row)) {
      // An unknown type or a missing row leaves picked as it was; while it is null the name is an
      // empty text.
      picked = named;
    }
  }
  if (rewardMsg) {
    rewardMsg->SetText(GText::LocalText("PopMail_freeReward",
                                        {picked != nullptr ? PRowDescription::Of(*picked) : "",
                                         std::to_string(PHudFreeReward::ItemQty)}));
  }
}

void PUIPopupConfirmFreeReward::OnClose() {
  Hide();
  if (PHudFreeReward::RewardListOut) {
    // Cleared before the call, so a second close does not open the list again.
    PHudFreeReward::RewardListOut = false;
    PHudFreeReward::OnRewardPopout();
  }
}
