/*
 * Draws a small gift on each enabling and pays it by mail once a rewarded video ends without an
 * error. The drawn type and quantity wait in members until the video's callback, which mails them
 * and starts the disappearing animation. OnFinishAni then swaps the popup for the confirmation.
 */
#include "puzzle/PUIPopupInGameRewards.h"

#include <string>

#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/GameRandom.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupInGameRewards_confirm.h"

PUIPopupInGameRewards::PUIPopupInGameRewards() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnClickReward", [this] { OnClickReward(); });
}

PUIPopupInGameRewards::Reward PUIPopupInGameRewards::RewardOf(int nDraw) {
  if (nDraw <= 4) {
    return {PItemManager::Clover, 1};
  }
  if (nDraw <= 7) {
    return {PItemManager::Clover, 2};
  }
  return {PItemManager::Berry, 1};
}

void PUIPopupInGameRewards::OnEnable() {
  PUIPopup::OnEnable();
  platform::RandomSource& random = platform::GameRandom();
  if (petSprite) {
    petSprite->spriteName = kPetSpritePrefix + std::to_string(random.RangeInclusive(0, 5));
  }
  rndRewardsNum = random.RangeInclusive(0, 10);
  const Reward reward = RewardOf(rndRewardsNum);
  rewardType = reward.eType;
  rewardQty = reward.nQty;
  // The run is noted now because the video ends later, when another run may have begun. Without a
  // level in play the id is 0 and the play manager is not touched.
  m_nRunID = PUIManager::Inst().IsLevelInPlay() ? PPlayManager::Inst().runID() : 0;
}

void PUIPopupInGameRewards::OnClickReward() {
  RewardAdsManager::Inst().ShowRewardedAd(*this, [this](bool error, int) { OnVideoResult(error); });
}

void PUIPopupInGameRewards::OnVideoResult(bool error) {
  if (error) {
    return;
  }
  if (!PUIManager::Inst().IsLevelInPlay()) {
    platform::DebugLog::Error("PUIPopupInGameRewards: no level to reward");
    return;
  }
  // The mail is sent before the run's state is looked at, so the gift does not depend on the run
  // still waiting.
  PMailBoxManager::Inst().Add(PMailBoxManager::E_RANDOMADS, rewardType, rewardQty, 0);
  // The run goes on waiting for the player's input, if it is still the run that asked and still
  // waits for input.
  PPlayManager& play = PPlayManager::Inst();
  if (play.state() == PPlayManager::E_STATE::Idle) {
    play.WriteState(PPlayManager::E_STATE::Idle, m_nRunID);
  }
  if (inGamerewardsAni) {
    inGamerewardsAni->SetTrigger(kDisappearTrigger);
  }
}

void PUIPopupInGameRewards::OnClose() {
  gameObject().SetActive(false);
}

void PUIPopupInGameRewards::OnFinishAni() {
  gameObject().SetActive(false);
  if (PUIPopupInGameRewards_confirm* confirm = PUIManager::Inst().uiPopupRewardConfirm()) {
    confirm->gameObject().SetActive(true);
  }
}
