#include "meta/PFreeRewardLadder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "MailRunFixture.h"
#include "framework/RewardAdsManager.h"
#include "platform/ScriptedRewardedVideos.h"

namespace {

using platform::DateTime;
using platform::VideoResult;
using Prize = PFreeRewardLadder::Prize;

// The first run's day is 2026-01-01.
DateTime At(int day, int hour, int minute = 0, int second = 0) {
  return DateTime::FromFields(2026, 1, day, hour, minute, second);
}

// The ladder of the map's button over the real profile, mail box and rewarded-video wrapper, on
// the scripted video service and the device clock of the test.
class PFreeRewardLadderTest : public MailRunFixture {
 protected:
  void SetUp() override {
    MailRunFixture::SetUp();
    videos().SetReady(RewardAdsManager::myPlacementId, true);
  }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }
  // Asks for a video as a press does, presses times; the video ends as scripted. The prizes paid.
  std::vector<Prize> Watch(VideoResult result, int presses = 1) {
    std::vector<Prize> paid;
    videos().SetNextResult(result);
    for (int i = 0; i < presses; ++i) {
      PFreeRewardLadder::Offer(RewardAdsManager::Inst(), [&paid](Prize p) { paid.push_back(p); });
    }
    backend().StepFrames(4);
    return paid;
  }
  void ClaimAt(DateTime time) {
    engine().clock().Set(time);
    ASSERT_EQ(Watch(VideoResult::Finished).size(), 1u);
  }
  std::optional<int> RemainingAt(DateTime time) {
    engine().clock().Set(time);
    return m_ladder.Remaining();
  }
  std::vector<PMail> Mails() {
    std::vector<PMail> mails;
    for (const auto& entry : box().dic()) {
      mails.push_back(entry.second);
    }
    return mails;
  }

  PFreeRewardLadder m_ladder;
};

// The wait counts from the claim's time of day and is over only once elapsed exceeds it; a later
// calendar date is ready at once.
TEST_F(PFreeRewardLadderTest, TheWaitsRunFromTheLastClaimOrEndWithANewDate) {
  struct Case {
    const char* what;
    DateTime at;
    std::optional<int> remaining;
  };
  // A new player: the first wait counts from midnight of the first day.
  for (const Case& c : {Case{"first day", At(1, 0, 5), 300}, Case{"exactly", At(1, 0, 10), 0},
                        Case{"past", At(1, 0, 10, 1), std::nullopt}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RemainingAt(c.at), c.remaining);
  }
  ClaimAt(At(1, 14));
  for (const Case& c :
       {Case{"just claimed", At(1, 14), 30}, Case{"at 30", At(1, 14, 0, 30), 0},
        Case{"at 31", At(1, 14, 0, 31), std::nullopt}, Case{"earlier clock", At(1, 13), 3630}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RemainingAt(c.at), c.remaining);
  }
  profile().FreeRewardGetNum(9);
  ClaimAt(At(1, 23, 58));
  profile().FreeRewardGetNum(9);  // the next wait is the longest, 300 seconds
  EXPECT_EQ(RemainingAt(At(1, 23, 59)), 240);
  EXPECT_EQ(RemainingAt(At(2, 0, 0, 5)), std::nullopt) << "a new date, though elapsed is negative";
  EXPECT_EQ(PFreeRewardLadder::TimeText(3630), "60:30");
}

// Only a watched video pays: one step, one mail, however often the button was pressed.
TEST_F(PFreeRewardLadderTest, AWatchedVideoPaysTheStepOnceAndNothingElseDoes) {
  engine().clock().Set(At(1, 12));
  for (const VideoResult result : {VideoResult::Skipped, VideoResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    EXPECT_TRUE(Watch(result).empty());
    EXPECT_EQ(PFreeRewardLadder::Taken(), 0);
    EXPECT_EQ(profile().RewardDelay(), 0) << "no stamp";
    EXPECT_TRUE(box().dic().empty());
  }
  videos().SetReady(RewardAdsManager::myPlacementId, false);
  EXPECT_TRUE(Watch(VideoResult::Finished).empty()) << "no video ready";
  videos().SetReady(RewardAdsManager::myPlacementId, true);
  backend().StepFrames(2);

  const std::vector<Prize> paid = Watch(VideoResult::Finished, 2);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(PFreeRewardLadder::Taken(), 1);
  const std::vector<PMail> mails = Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].rewardType(), PMailBoxManager::E_FREEREWARD);
  EXPECT_EQ(mails[0].itemType(), PItemManager::Clover);
  EXPECT_EQ(mails[0].count(), 5);
  EXPECT_EQ(mails[0].lv(), 1) << "the video's reward quantity";
  EXPECT_EQ(profile().RewardDelay(), 12 * 3600);
  EXPECT_EQ(PFreeRewardLadder::ParseDay(profile().RewardDay()), At(1, 0));
}

// Ten claims climb the ladder in its order; the claim after the tenth starts it again.
TEST_F(PFreeRewardLadderTest, TheLadderClimbsItsTenPrizesAndStartsAgain) {
  for (int step = 0; step < PFreeRewardLadder::kSteps; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(PFreeRewardLadder::NextStep(), step);
    ClaimAt(At(step + 2, 12));
    const PMail mail = Mails().back();
    EXPECT_EQ(mail.itemType(), PFreeRewardLadder::kPrizes[step].item);
    EXPECT_EQ(mail.count(), PFreeRewardLadder::kPrizes[step].amount);
  }
  EXPECT_EQ(Mails().back().itemType(), PItemManager::Berry);
  EXPECT_EQ(Mails().back().count(), 5);
  EXPECT_EQ(PFreeRewardLadder::Taken(), 10);
  EXPECT_EQ(PFreeRewardLadder::NextStep(), 0);
  EXPECT_EQ(RemainingAt(At(11, 12)), 600) << "the wait of the first step";
  ClaimAt(At(11, 12, 10, 1));
  EXPECT_EQ(PFreeRewardLadder::Taken(), 1);
  EXPECT_EQ(Mails().back().itemType(), PItemManager::Clover);
  EXPECT_EQ(Mails().back().count(), 5);
}

// A restart reads the ladder, its wait and the mailed prize back from the save.
TEST_F(PFreeRewardLadderTest, ARestartKeepsTheLadderAndItsWait) {
  ClaimAt(At(1, 9, 0, 0));
  ClaimAt(At(1, 9, 1, 0));
  backend().StepFrames(2);
  Restart();
  PFreeRewardLadder ladder;
  engine().clock().Set(At(1, 9, 1, 40));
  EXPECT_EQ(PFreeRewardLadder::Taken(), 2);
  EXPECT_EQ(ladder.Remaining(), 20) << "60 seconds after the claim at 9:01";
  EXPECT_EQ(box().dic().size(), 2u);
}

// The claim day reads in both stored forms; a damaged one makes the step ready, an empty one keeps
// the day read before.
TEST_F(PFreeRewardLadderTest, TheClaimDayReadsInBothFormsAndADamagedOneIsReady) {
  struct Case {
    const char* text;
    std::optional<DateTime> day;
  };
  for (const Case& c :
       {Case{"Friday, 02 January 2026", At(2, 0)}, Case{"1/2/2026 12:00:00 AM", At(2, 0)},
        Case{"Friday, 32 January 2026", DateTime()}, Case{"tomorrow", DateTime()},
        Case{"", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PFreeRewardLadder::ParseDay(c.text), c.day);
  }
  EXPECT_EQ(PFreeRewardLadder::ParseDay(PFreeRewardLadder::DayText(At(7, 0))), At(7, 0));
  ClaimAt(At(1, 12));
  profile().RewardDay("tomorrow");
  EXPECT_EQ(RemainingAt(At(1, 12)), std::nullopt);
  profile().RewardDay("");
  EXPECT_EQ(RemainingAt(At(1, 12)), std::nullopt) << "the damaged day read before stays";
}

}  // namespace
