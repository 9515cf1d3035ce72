/*
 * Draws a random row of the reward table and posts one item of its type to the mailbox.
 */
#include "worldmap/PUIPopupLevelReward.h"

#include "data/PCsvManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestManager.h"

PUIPopupLevelReward::PUIPopupLevelReward() : PUIPopup(kEscapeFunc) {}

void PUIPopupLevelReward::OnConfirm() {
  const PRewardLevel* row = PCsvManager::Inst().csvRewardLevel().GetRandom();
  m_nRewardType = row != nullptr ? row->itemType.value() : PItemManager::Total;
  // An empty draw posts no mail, but the quest count and the closing still happen.
  if (row != nullptr) {
    PMailBoxManager::Inst().Add(PMailBoxManager::E_REWARD_LV, m_nRewardType, 1, lv);
  }
  PQuestManager::Inst().AddCount("Level", "Reward", 1);
  Hide();
}
