#include "puzzle/PUIPopupInGameRewards.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/RewardAdsManager.h"
#include "puzzle/HudFixture.h"
#include "puzzle/PUIPopupInGameRewards_confirm.h"

namespace {

using platform::VideoResult;

class PUIPopupInGameRewardsTest : public testing_support::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    videos().SetReady(RewardAdsManager::myPlacementId, true);
    RewardAdsManager::Inst();
    Frames(1);
  }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }
  PUIPopupInGameRewards& gift() { return *ui().uiPopupInGameRewards(); }
  PUIPopupInGameRewards_confirm* confirm() { return ui().uiPopupRewardConfirm(); }
  void Open() {
    gift().gameObject().SetActive(true);
    Frames(1);
  }
  void Watch(VideoResult result) {
    videos().SetNextResult(result);
    Click(gift().gameObject(), "Animation/Button (Video)");
    Frames(3);  // the video starts, then ends
  }
};

TEST_F(PUIPopupInGameRewardsTest, EachDrawGivesItsReward) {
  using E = PItemManager::E_TYPE;
  const std::pair<int, PUIPopupInGameRewards::Reward> cases[] = {
      {0, {E::Clover, 1}}, {4, {E::Clover, 1}}, {5, {E::Clover, 2}},
      {7, {E::Clover, 2}}, {8, {E::Berry, 1}},  {10, {E::Berry, 1}}};
  for (const auto& [draw, reward] : cases) {
    const PUIPopupInGameRewards::Reward got = PUIPopupInGameRewards::RewardOf(draw);
    EXPECT_EQ(got.eType, reward.eType) << draw;
    EXPECT_EQ(got.nQty, reward.nQty) << draw;
  }
}

TEST_F(PUIPopupInGameRewardsTest, EveryShowingDrawsAnewOverBothEndsOfItsRanges) {
  std::set<int> draws;
  std::set<std::string> pets;
  for (int i = 0; i < 300; ++i) {
    gift().gameObject().SetActive(true);
    draws.insert(gift().rndRewardsNum);
    pets.insert(gift().petSprite->spriteName);
    const PUIPopupInGameRewards::Reward reward =
        PUIPopupInGameRewards::RewardOf(gift().rndRewardsNum);
    ASSERT_EQ(gift().rewardType, reward.eType);
    ASSERT_EQ(gift().rewardQty, reward.nQty);
    gift().gameObject().SetActive(false);
  }
  EXPECT_EQ(draws, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(pets.size(), 6u);
  EXPECT_TRUE(pets.contains("RewardPet-0"));
  EXPECT_TRUE(pets.contains("RewardPet-5"));
}

TEST_F(PUIPopupInGameRewardsTest, AWatchedVideoMailsTheRewardThenTheGiftDisappearsForItsNotice) {
  Open();
  const int nRun = level->nRunID;
  const auto expected = std::make_pair(gift().rewardType, gift().rewardQty);
  Watch(VideoResult::Finished);
  EXPECT_EQ(level->mails, (std::vector<std::pair<PItemManager::E_TYPE, int>>{expected}));
  EXPECT_EQ(level->idleWrites, std::vector<int>{nRun});
  EXPECT_TRUE(Shown(&gift()));  // still disappearing

  backend().StepSeconds(0.6);
  EXPECT_FALSE(Shown(&gift()));
  ASSERT_TRUE(Shown(confirm()));
  Back();
  EXPECT_FALSE(Shown(confirm()));
  EXPECT_EQ(level->mails.size(), 1u);
}

TEST_F(PUIPopupInGameRewardsTest, ASkippedOrFailedVideoLeavesTheGiftOpenWithoutReward) {
  Open();
  for (VideoResult result : {VideoResult::Skipped, VideoResult::Failed}) {
    Watch(result);
    backend().StepSeconds(1.0);
    EXPECT_TRUE(Shown(&gift()));
    EXPECT_FALSE(Shown(confirm()));
  }
  EXPECT_TRUE(level->mails.empty());
  EXPECT_TRUE(level->idleWrites.empty());
}

TEST_F(PUIPopupInGameRewardsTest, ClosingByButtonOrBackKeyGivesNothing) {
  Open();
  Click(gift().gameObject(), "Animation/Button (Close)");
  EXPECT_FALSE(Shown(&gift()));
  Open();
  Back();
  EXPECT_FALSE(Shown(&gift()));
  EXPECT_TRUE(level->mails.empty());
  EXPECT_FALSE(Shown(confirm()));
}

TEST_F(PUIPopupInGameRewardsTest, AVideoThatEndsAfterTheLevelWasLeftPaysNothing) {
  Open();
  videos().SetNextResult(VideoResult::Finished);
  Click(gift().gameObject(), "Animation/Button (Video)");
  StartLevel();  // the level scene ends while the video plays
  Frames(3);
  EXPECT_TRUE(level->mails.empty());
  EXPECT_FALSE(Shown(confirm()));
}

}  // namespace
