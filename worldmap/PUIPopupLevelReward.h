#pragma once

#include "data/PItemManager.h"
#include "framework/PUIPopup.h"

// The reward of a reward level: its button draws one reward of the level reward table for the
// level `lv` and closes the popup.
class PUIPopupLevelReward : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnConfirm";

  PUIPopupLevelReward();

  // The level number that goes with the reward.
  int lv = 0;

  // Draws the reward and hides the popup.
  void OnConfirm();

  // The item type of the last reward drawn; Total before the first draw or when the table gave
  // none.
  int rewardType() const { return m_nRewardType; }

 protected:
  void OnBackKey() override { OnConfirm(); }

 private:
  int m_nRewardType = PItemManager::Total;
};
