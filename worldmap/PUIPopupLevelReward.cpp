#include "worldmap/PUIPopupLevelReward.h"

#include <string>

#include "data/PCsvManager.h"
#include "meta/PQuestManager.h"
#include "platform/DebugLog.h"

PUIPopupLevelReward::PUIPopupLevelReward() : PUIPopup(kEscapeFunc) {}

void PUIPopupLevelReward::OnConfirm() {
  const PRewardLevel* row = PCsvManager::Inst().csvRewardLevel().GetRandom();
  m_nRewardType = row != nullptr ? row->itemType.value() : PItemManager::Total;
  if (row != nullptr) {
    // The reward mail box is not part of this build: the draw is logged for a maintainer.
    platform::DebugLog::Info("Level reward for level " + std::to_string(lv) + ": item type " +
                             std::to_string(m_nRewardType));
  }
  PQuestManager::Inst().AddCount("Level", "Reward", 1);
  Hide();
}
