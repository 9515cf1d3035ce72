#pragma once

#include "data/PItemManager.h"
#include "framework/PUIPopup.h"
#include "platform/Animator.h"
#include "platform/Sprite.h"

// The mid-level gift: a small reward, drawn anew each time the popup is shown, that the player
// gets by mail for watching a rewarded video. Closing it gives nothing.
class PUIPopupInGameRewards : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr const char* kDisappearTrigger = "Disappear";
  static constexpr const char* kPetSpritePrefix = "RewardPet-";

  PUIPopupInGameRewards();

  // Set by the template.
  platform::Ref<platform::Animator> inGamerewardsAni;
  platform::Ref<platform::Sprite> petSprite;

  int rndRewardsNum = 0;
  PItemManager::E_TYPE rewardType = PItemManager::Clover;
  int rewardQty = 0;

  void OnClickReward();
  void OnClose();
  // The gift's disappearing is over: it closes and the confirmation shows.
  void OnFinishAni();

  struct Reward {
    PItemManager::E_TYPE eType;
    int nQty;
  };
  // The reward of a draw 0..10: 0..4 one clover, 5..7 two clovers, 8..10 one berry.
  static Reward RewardOf(int nDraw);

 protected:
  void OnBackKey() override { OnClose(); }
  void OnEnable() override;

 private:
  void OnVideoResult(bool error);

  int m_nRunID = 0;
};
