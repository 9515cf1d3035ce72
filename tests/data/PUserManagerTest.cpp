/*
 * Checks the rules the profile applies in memory, without loading or saving: grading, clamping,
 * slot bounds, the time of the heart notice and the passing on of mute settings. Most tests set a
 * property, then look at the changed flag or at the service the value should have reached.
 */
#include "data/PUserManager.h"

#include <gtest/gtest.h>

#include <array>

#include "framework/GSoundManager.h"
#include "framework/PUIBase.h"
#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

namespace {

class PUserManagerTest : public testing_support::EngineFixture {
 protected:
  PUserManager& profile() { return PUserManager::Inst(); }
};

TEST(PUserManagerGradeTest, GradesFollowThePercentOfTheTargetScore) {
  struct Row {
    int score;
    int maxScore;
    int grade;
  };
  const std::array<int, 3> steps = {30, 60, 90};
  // The grade is the number of steps reached, with no rounding up: 299 of 1000 is 29.9 percent and
  // gives 0, 300 gives 1. A target of zero or less gives 0 instead of a division. In the last row,
  // the score times 100 would not fit a 32-bit int.
  for (const Row& row :
       {Row{750, 1000, 2}, Row{900, 1000, 3}, Row{299, 1000, 0}, Row{300, 1000, 1},
        Row{2999, 10000, 0}, Row{5000, 0, 0}, Row{5000, -10, 0}, Row{2000000000, 1, 3}}) {
    EXPECT_EQ(PUserManager::GetGrade(row.score, row.maxScore, steps), row.grade)
        << row.score << " of " << row.maxScore;
  }
}

TEST_F(PUserManagerTest, BalancesClampAtZeroAndOnlyRealChangesRaiseTheFlag) {
  profile().Clover(-5);
  EXPECT_EQ(profile().Clover(), 0);
  profile().changed = false;
  profile().Clover(-5);
  EXPECT_FALSE(profile().changed);

  // Clamped to 0, which the bar already holds, so this does not raise the flag.
  profile().NutPoint(-1.5f);
  EXPECT_EQ(profile().NutPoint(), 0.0f);
  profile().sfxMute(false);
  profile().MyLanguage("");
  EXPECT_FALSE(profile().changed);

  profile().Berry(12);
  EXPECT_TRUE(profile().changed);
}

TEST_F(PUserManagerTest, SlotCountersIgnoreIndexesOutsideTheirSlots) {
  platform::DebugLogCapture log;
  // The valid slots are 0 to 7 for lab items and 0 to 4 for stages, so 8, 5 and -1 lie just
  // outside.
  profile().SetCountPerItemMadeAtLab(8, 3);
  profile().SetTutorialStageClear(5, 3);
  profile().SetTutorialStageClear(-1, 3);
  EXPECT_FALSE(profile().changed);
  EXPECT_EQ(profile().GetCountPerItemMadeAtLab(8), 0);
  EXPECT_EQ(profile().GetTutorialStageClear(-1), 0);
  EXPECT_EQ(log.lines().size(), 3u);

  profile().SetCountPerItemMadeAtLab(7, 0);  // an equal value still counts as a change
  EXPECT_TRUE(profile().changed);
  profile().SetTutorialStageClear(4, 5);
  EXPECT_EQ(profile().GetTutorialStageClear(4), 5);
}

TEST_F(PUserManagerTest, TheHeartNoticeIsForTheMomentTheHeartsAreFull) {
  platform::ScriptedNotifications& service = engine().services().scriptedNotifications();
  profile().push(true);
  profile().Heart(3);
  engine().clock().Advance(800);  // 1000 s to the next heart, then one more wait
  profile().Notification();
  ASSERT_EQ(service.scheduled().size(), 1u);
  const platform::LocalNotification& notice = service.scheduled().front().notification;
  // Going from 3 to 5 hearts takes the remaining 1000 s plus one full wait of 1800 s.
  EXPECT_EQ(notice.fireDate, engine().clock().Now().AddSeconds(2800));
  EXPECT_EQ(notice.title, "Hearts recharged");
  EXPECT_EQ(notice.tickerText, "Hearts recharged");
  EXPECT_EQ(notice.alertBody, "Your hearts are full. Come back and play!");

  profile().Heart(5);
  profile().Notification();
  // The hearts fall below five again first, so that the push setting alone can hold the notice
  // back. The one scheduled earlier stays in the list.
  profile().Heart(1);
  profile().push(false);
  profile().Notification();
  EXPECT_EQ(service.scheduled().size(), 1u);
}

}  // namespace

namespace {

TEST_F(PUserManagerTest, MuteSettingsReachTheSoundPlayerAndThePanels) {
  profile().sfxMute(true);
  profile().bgmMute(true);
  EXPECT_TRUE(GSoundManager::Inst().sfxMute());
  EXPECT_TRUE(GSoundManager::Inst().bgmMute());
  EXPECT_TRUE(PUIBase::PlayerSfxMute());
  // Unmuting is checked too, so a link that only ever switched sound off would fail.
  profile().sfxMute(false);
  EXPECT_FALSE(GSoundManager::Inst().sfxMute());
  EXPECT_FALSE(PUIBase::PlayerSfxMute());
}

}  // namespace
