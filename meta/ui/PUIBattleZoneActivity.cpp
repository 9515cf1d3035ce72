/*
 * Polls the manager and redraws only when the activity differs from m_nCache, whose start value of
 * -1 makes the first step draw.
 */
#include "meta/ui/PUIBattleZoneActivity.h"

#include <algorithm>

#include "meta/PBattleZoneManager.h"
#include "platform/GameObject.h"

void PUIBattleZoneActivity::SetValue(int val) {
  m_nCache = std::clamp(val, 0, PBattleZoneManager::kMaxActivity);
  for (std::size_t i = 0; i < listBar.size(); ++i) {
    if (listBar[i]) {
      // At 3, bars 0, 1 and 2 are lit.
      listBar[i]->SetActive(static_cast<int>(i) < m_nCache);
    }
  }
}

void PUIBattleZoneActivity::FixedUpdate() {
  const int activity = PBattleZoneManager::Inst().activity();
  if (activity != m_nCache) {
    SetValue(activity);
  }
}
