/*
 * Exercises the gift popup from its random draw to the credited balance. Showing the gift draws a
 * number that fixes reward type and quantity, and a video watched to its end puts that reward in
 * the mailbox. The balance changes when the mail is applied, not before. Skipping, failing,
 * closing or leaving the level must leave both balances and the mailbox untouched.
 */
#include "puzzle/PUIPopupInGameRewards.h"

#include <gtest/gtest.h>

#include <set>

#include "LevelEndFixture.h"
#include "data/PUserManager.h"
#include "meta/PMailBoxManager.h"
#include "puzzle/PUIPopupInGameRewards_confirm.h"

namespace {

using platform::VideoResult;
using E_STATE = PPlayManager::E_STATE;

TEST(PUIPopupInGameRewardsDraw, EachDrawGivesItsReward) {
  using E = PItemManager::E_TYPE;
  // The cases sit on the edges of the three ranges: 0 to 4 gives one clover, 5 to 7 two clovers, 8
  // to 10 one berry.
  const std::pair<int, PUIPopupInGameRewards::Reward> cases[] = {
      {0, {E::Clover, 1}}, {4, {E::Clover, 1}}, {5, {E::Clover, 2}},
      {7, {E::Clover, 2}}, {8, {E::Berry, 1}},  {10, {E::Berry, 1}}};
  for (const auto& [draw, reward] : cases) {
    const PUIPopupInGameRewards::Reward got = PUIPopupInGameRewards::RewardOf(draw);
    EXPECT_EQ(got.eType, reward.eType) << draw;
    EXPECT_EQ(got.nQty, reward.nQty) << draw;
  }
}

// The gift over a level in play, waiting for the player's move.
class PUIPopupInGameRewardsTest : public LevelEndFixture {
 protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    StartStage(Level(kThree), 30);
  }
  PUIPopupInGameRewards& gift() { return *ui().uiPopupInGameRewards(); }
  PUIPopupInGameRewards_confirm* confirm() { return ui().uiPopupRewardConfirm(); }
  PMailBoxManager& MailBox() { return PMailBoxManager::Inst(); }
  // The balance of the gift's reward.
  int Balance() {
    // Depends on the current draw, so call it after Open: a new showing may switch the reward from
    // clover to berry and make two readings incomparable.
    const PUserManager& user = PUserManager::Inst();
    return gift().rewardType == PItemManager::Berry ? user.Berry() : user.Clover();
  }
  void Open() {
    gift().gameObject().SetActive(true);
    Step();
  }
  void Watch(VideoResult result) {
    // The outcome has to be set before the click, since the video ends within the steps that
    // follow.
    videos().SetNextResult(result);
    Click(gift().gameObject(), "Animation/Button (Video)");
    Step(3);  // the video starts, then ends
  }
};

TEST_F(PUIPopupInGameRewardsTest, EveryShowingDrawsAnewOverBothEndsOfItsRanges) {
  std::set<int> draws;
  std::set<std::string> pets;
  // There are 11 draws and 6 pets; if the odds are even, 300 showings miss a value with a chance
  // of roughly one in 10^11.
  for (int i = 0; i < 300; ++i) {
    gift().gameObject().SetActive(true);
    draws.insert(gift().rndRewardsNum);
    pets.insert(gift().petSprite->spriteName);
    const PUIPopupInGameRewards::Reward reward =
        PUIPopupInGameRewards::RewardOf(gift().rndRewardsNum);
    ASSERT_EQ(gift().rewardType, reward.eType);
    ASSERT_EQ(gift().rewardQty, reward.nQty);
    // Hiding the gift makes the next SetActive(true) a new showing with a new draw.
    gift().gameObject().SetActive(false);
  }
  EXPECT_EQ(draws, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(pets.size(), 6u);
  EXPECT_TRUE(pets.contains("RewardPet-0"));
  EXPECT_TRUE(pets.contains("RewardPet-5"));
}

TEST_F(PUIPopupInGameRewardsTest, AWatchedVideoMailsTheRewardThenTheGiftDisappearsForItsNotice) {
  Open();
  const int before = Balance();
  Watch(VideoResult::Finished);
  EXPECT_EQ(videos().shownCount(), 1) << "the first request of the run plays its video";
  EXPECT_EQ(Balance(), before) << "credited only when the mail is collected";
  ASSERT_EQ(MailBox().AlertCount(), 1);
  // Taking the first entry is valid because the assertion above stops the test unless one mail is
  // waiting.
  const PMail& mail = MailBox().dic().begin()->second;
  EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_RANDOMADS);
  EXPECT_EQ(mail.itemType(), gift().rewardType);
  EXPECT_EQ(mail.count(), gift().rewardQty);
  EXPECT_EQ(mail.lv(), 0);
  EXPECT_EQ(play().state(), E_STATE::Idle) << "the level still waits for the player";
  EXPECT_TRUE(play().waitingForInput());
  EXPECT_TRUE(Shown(&gift()));  // still disappearing

  backend().StepSeconds(0.6);
  EXPECT_FALSE(Shown(&gift()));
  ASSERT_TRUE(Shown(confirm()));
  Back();
  EXPECT_FALSE(Shown(confirm()));
  EXPECT_EQ(MailBox().AlertCount(), 1) << "mailed once";
  ASSERT_TRUE(MailBox().ApplyReward(mail.seq()));
  // The gift has not been shown again since the draw, so its type and quantity still match the
  // mail.
  EXPECT_EQ(Balance(), before + gift().rewardQty);
}

TEST_F(PUIPopupInGameRewardsTest, ASkippedOrFailedVideoLeavesTheGiftOpenWithoutReward) {
  Open();
  const int before = Balance();
  for (VideoResult result : {VideoResult::Skipped, VideoResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    // Counted relative to the previous round, as both results run against the same level and video
    // source.
    const int shown = videos().shownCount();
    Watch(result);
    EXPECT_EQ(videos().shownCount(), shown + 1) << "the video played";
    // Longer than the 0.6 s after which a rewarded gift is gone, so a delayed close or notice
    // would be caught here.
    backend().StepSeconds(1.0);
    EXPECT_TRUE(Shown(&gift()));
    EXPECT_FALSE(Shown(confirm()));
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(MailBox().AlertCount(), 0);
  }
}

TEST_F(PUIPopupInGameRewardsTest, ClosingByButtonOrBackKeyGivesNothing) {
  // Both balances are recorded because each opening draws again and could offer either currency.
  const int clovers = PUserManager::Inst().Clover();
  const int berries = PUserManager::Inst().Berry();
  Open();
  Click(gift().gameObject(), "Animation/Button (Close)");
  EXPECT_FALSE(Shown(&gift()));
  Open();
  Back();
  EXPECT_FALSE(Shown(&gift()));
  EXPECT_FALSE(Shown(confirm()));
  EXPECT_EQ(PUserManager::Inst().Clover(), clovers);
  EXPECT_EQ(PUserManager::Inst().Berry(), berries);
}

TEST_F(PUIPopupInGameRewardsTest, AVideoThatEndsAfterTheLevelWasLeftPaysNothing) {
  Open();
  // Read straight from the user, not through Balance(), which would consult the gift of the newly
  // loaded level afterwards.
  const int clovers = PUserManager::Inst().Clover();
  const int berries = PUserManager::Inst().Berry();
  videos().SetNextResult(VideoResult::Finished);
  Click(gift().gameObject(), "Animation/Button (Video)");
  engine().scenes().LoadScene("Level");  // the level scene ends while the video plays
  Step(4);
  // Shows that the video did start, so the unchanged balances below are not merely the result of a
  // click that had no effect.
  EXPECT_EQ(videos().shownCount(), 1);
  EXPECT_EQ(PUserManager::Inst().Clover(), clovers);
  EXPECT_EQ(PUserManager::Inst().Berry(), berries);
  EXPECT_EQ(MailBox().AlertCount(), 0);
  EXPECT_FALSE(Shown(confirm()));
}

}  // namespace
