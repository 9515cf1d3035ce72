#include "meta/PBattleZoneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "BattleZoneRunFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "platform/DebugLog.h"

namespace {

using E_PAY = PBattleZoneManager::E_PAY;
constexpr int kStart = PConfig::BATTLEZONE_START_BY_CLOVER;
constexpr int kLevel = PConfig::BATTLEZONE_ACITIVTY_INC_BY_CLOVER;

class PBattleZoneManagerTest : public BattleZoneRunFixture {
 protected:
  // Writes a stored value of the battle zone as a damaged save left it, for the next run.
  void StoreForNextRun(std::string_view key, int value) {
    Step();
    GCryptPlayerPrefs::SetInt(key, value);
    ASSERT_TRUE(GCryptPlayerPrefs::Save());
  }
  std::string StoredList(std::string_view key) {
    const auto list = GCryptPlayerPrefs::GetList(key);
    return list ? GCryptPlayerPrefs::Value(*list).dump() : "none";
  }
};

// --- A battle ---

// Played without a pause, each event fires in the step it is due: drops and results interleave
// by time, eight results in all, and the battle ends at 1201 s with the activity back at 5.
TEST_F(PBattleZoneManagerTest, ABattlePlayedThroughDrawsAResultEvery150sAndDropsEvery240s) {
  StartPaidBattle();
  EXPECT_EQ(profile().Clover(), 0) << "exactly the price starts a battle";
  EXPECT_EQ(zone().GetRemainBattleTime(), "20:01");
  EXPECT_EQ(zone().listEvent().size(), 5u + 8u);
  for (int t = 10; t <= 1200; t += 10) {
    Pass(10);
    SCOPED_TRACE(t);
    ASSERT_TRUE(zone().IsPlay());
    EXPECT_EQ(zone().GetStatusCount(), t / 150);
    EXPECT_EQ(zone().activity(), 5 - t / 240);
  }
  EXPECT_EQ(zone().activity(), 0) << "the last drop, at 1200 s";
  EXPECT_EQ(zone().GetRemainBattleTime(), "00:01");
  Pass(1);
  EXPECT_FALSE(zone().IsPlay());
  EXPECT_EQ(zone().activity(), 5);
  EXPECT_TRUE(zone().listEvent().empty());
  EXPECT_EQ(zone().GetRemainBattleTime(), "00:00");
  EXPECT_EQ(zone().GetStatusCount(), 8);
  EXPECT_EQ(zone().GetNewCount(), 8);
  Pass(3600);
  EXPECT_EQ(zone().GetStatusCount(), 8) << "results stay after the battle";
}

// The game closed during a battle: the next run, hours later, fires everything due at its first
// step, every drop first, so all the results are drawn at the lowered activity; the stored
// results and the ended battle are what the run after sees.
TEST_F(PBattleZoneManagerTest, ABattleResumedHoursLaterDrawsEveryResultAtTheLoweredActivity) {
  StartPaidBattle();
  Pass(10);
  Restart();
  EXPECT_TRUE(zone().IsPlay()) << "the battle was stored running";
  EXPECT_EQ(zone().GetStatusCount(), 0);
  engine().clock().Advance(3 * 3600.0);
  Step();
  EXPECT_FALSE(zone().IsPlay());
  EXPECT_EQ(zone().GetStatusCount(), 8);
  EXPECT_EQ(zone().GetNewCount(), 8);
  EXPECT_EQ(zone().activity(), 5);
  Restart();
  EXPECT_FALSE(zone().IsPlay());
  EXPECT_EQ(zone().GetStatusCount(), 8);
  EXPECT_TRUE(zone().listEvent().empty());
}

// Which activity the results of a late resume are drawn at shows in how often they win: over many
// battles 26 % at activity 0 after a long absence and 21 % at activity 3 after 500 s, where
// results drawn in time order would win about half the time.
TEST_F(PBattleZoneManagerTest, ALateResumeFiresTheDueDropsBeforeTheDueResults) {
  struct Case {
    double absence;
    int resultsPerBattle;
    int activityAfter;
  };
  const Case cases[] = {{5000, 8, 5}, {500, 3, 3}};
  constexpr int kBattles = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.absence);
    int wins = 0;
    int results = 0;
    for (int battle = 0; battle < kBattles; ++battle) {
      StartPaidBattle();
      Pass(c.absence);
      EXPECT_EQ(zone().GetStatusCount(), c.resultsPerBattle);
      EXPECT_EQ(zone().activity(), c.activityAfter);
      results += zone().GetStatusCount();
      wins += Wins();
      zone().EndOfPlay();
      while (zone().GetStatusCount() > 0) {
        zone().RemoveStatus(0);
      }
    }
    EXPECT_LT(wins, results * 35 / 100) << wins << " of " << results;
    EXPECT_GT(wins, results * 12 / 100) << wins << " of " << results;
  }
}

// --- Paying ---

TEST_F(PBattleZoneManagerTest, AStartAndAnActivityLevelArePaidOnceOrRefusedWithoutAnyChange) {
  struct Case {
    const char* name;
    int clovers;
    bool playing;
    int activity;
    bool start;  // the fight button, else the activity button
    E_PAY result;
    int cloversAfter;
    int activityAfter;
  };
  const Case cases[] = {
      {"start with the price", kStart, false, 5, true, E_PAY::Paid, 0, 5},
      {"start one clover short", kStart - 1, false, 5, true, E_PAY::NotEnough, kStart - 1, 5},
      {"start while a battle runs", 100, true, 3, true, E_PAY::Refused, 100, 3},
      {"a level with the price", kLevel, true, 3, false, E_PAY::Paid, 0, 4},
      {"a level to full activity", 100, true, 4, false, E_PAY::Paid, 100 - kLevel, 5},
      {"a level one clover short", kLevel - 1, true, 3, false, E_PAY::NotEnough, kLevel - 1, 3},
      {"a level at full activity", 100, true, 5, false, E_PAY::Refused, 100, 5},
      {"a level with no battle", 100, false, 5, false, E_PAY::Refused, 100, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.playing) {
      StartPaidBattle();
      Pass(1);
      zone().activity(c.activity);
    }
    const std::size_t events = zone().listEvent().size();
    const std::string left = zone().GetRemainBattleTime();
    profile().Clover(c.clovers);
    EXPECT_EQ(c.start ? zone().Fight() : zone().RaiseActivity(), c.result);
    EXPECT_EQ(profile().Clover(), c.cloversAfter);
    EXPECT_EQ(zone().activity(), c.activityAfter);
    if (c.playing) {
      EXPECT_EQ(zone().listEvent().size(), events) << "the running battle goes on as it was";
      EXPECT_EQ(zone().GetRemainBattleTime(), left);
    }
    EXPECT_EQ(zone().IsPlay(), c.playing || c.result == E_PAY::Paid);
    zone().EndOfPlay();
  }
}

// --- Stored state ---

TEST_F(PBattleZoneManagerTest, TheScheduleAndTheResultsAreStoredAsRecordTextsInCreationOrder) {
  StartPaidBattle();
  Pass(310);
  Step();  // the save cycle's next step stores it
  ASSERT_EQ(zone().GetStatusCount(), 2);
  EXPECT_EQ(StoredList(PBattleZoneManager::kKeyListEvent),
            R"(["E_ACTIVITY_DEC&480","E_ACTIVITY_DEC&720","E_ACTIVITY_DEC&960",)"
            R"("E_ACTIVITY_DEC&1200","E_RESULT&450","E_RESULT&600","E_RESULT&750",)"
            R"("E_RESULT&900","E_RESULT&1050","E_RESULT&1200"])");
  const std::string stored = StoredList(PBattleZoneManager::kKeyList);
  for (int i = 0; i < 2; ++i) {
    const PBattleZoneStatus& result = *zone().GetStatus(i);
    const std::string record = PBattleZoneStatus::_Value2String(result);
    EXPECT_NE(stored.find(record), std::string::npos) << record;
    if (!result.isWin()) {
      EXPECT_EQ(record.substr(record.size() - 11), "PetDelete&0") << "a defeat has no reward";
    }
  }
  EXPECT_EQ(GCryptPlayerPrefs::GetInt(PBattleZoneManager::kKeyActivity, -1), 4);
  Restart();
  EXPECT_EQ(zone().listEvent().size(), 10u);
  EXPECT_EQ(zone().listEvent()[4].ToString(), "Type=E_RESULT Sec=450");
  EXPECT_EQ(zone().activity(), 4);
  EXPECT_EQ(zone().GetStatusCount(), 2);
  EXPECT_FALSE(zone().changed);
  EXPECT_FALSE(zone().Save(false)) << "nothing changed since the load";
}

// A stored invitation count lengthens the battle by 300 s each, up to three; a huge or negative
// one would build a battle of years, so it is read inside 0..3.
TEST_F(PBattleZoneManagerTest, AStoredInvitationCountIsReadInsideZeroToThree) {
  struct Case {
    int stored;
    int read;
    const char* remaining;
  };
  const Case cases[] = {{2, 2, "30:01"}, {2'000'000'000, 3, "35:01"}, {-5, 0, "20:01"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    StoreForNextRun(PBattleZoneManager::kKeyFacebookCount, c.stored);
    platform::DebugLogCapture log;
    Restart();
    EXPECT_EQ(zone().facebookCount(), c.read);
    EXPECT_EQ(log.Contains("invitation count"), c.stored != c.read);
    StartPaidBattle();
    EXPECT_EQ(zone().GetRemainBattleTime(), c.remaining);
    const int seconds = 1201 + 300 * c.read;
    EXPECT_EQ(zone().listEvent().size(), static_cast<std::size_t>(seconds / 240 + seconds / 150));
    Pass(seconds - 1);
    EXPECT_EQ(zone().activity(), std::max(0, 5 - seconds / 240)) << "never below 0";
    EXPECT_EQ(zone().GetStatusCount(), seconds / 150);
    zone().EndOfPlay();
    while (zone().GetStatusCount() > 0) {
      zone().RemoveStatus(0);
    }
    EXPECT_EQ(zone().facebookCount(), 0) << "the end of a battle uses the invitations up";
  }
}

TEST_F(PBattleZoneManagerTest, AStoredActivityOutOfRangeIsReadAsTheNearestLevel) {
  StoreForNextRun(PBattleZoneManager::kKeyActivity, 40);
  Restart();
  EXPECT_EQ(zone().activity(), 5);
  StoreForNextRun(PBattleZoneManager::kKeyActivity, -2);
  Restart();
  zone().isWin();  // draws against a threshold inside the table
  EXPECT_EQ(zone().activity(), 0);
}

TEST_F(PBattleZoneManagerTest, SeeingTheResultsMarksThemOldAndIsStoredEvenWithNoResult) {
  Step();
  zone().HideNew();
  EXPECT_TRUE(zone().changed);
  StartPaidBattle();
  Pass(300);
  ASSERT_EQ(zone().GetNewCount(), 2);
  zone().HideNew();
  EXPECT_EQ(zone().GetNewCount(), 0);
  Restart();
  EXPECT_EQ(zone().GetNewCount(), 0);
  EXPECT_EQ(zone().GetStatusCount(), 2);
  zone().RemoveStatus(5);
  EXPECT_EQ(zone().GetStatusCount(), 2) << "a position past the end removes nothing";
  EXPECT_EQ(zone().GetStatus(2), nullptr);
}

// --- The end-of-battle notice ---

TEST_F(PBattleZoneManagerTest, TheEndNoticeIsScheduledWithNoticesOnAndCancelledByTheEnd) {
  profile().push(false);
  StartPaidBattle();
  EXPECT_TRUE(scheduled().empty()) << "notices are off";
  profile().push(true);
  Pass(201);
  zone().Notification();
  ASSERT_EQ(scheduled().size(), 1u) << "switching notices on arms it for the time left";
  EXPECT_EQ(scheduled()[0].notification.fireDate, engine().clock().Now().AddSeconds(1000));
  EXPECT_EQ(scheduled()[0].notification.alertBody,
            engine().localization().Get("BattleManager_check"));
  EXPECT_EQ(GCryptPlayerPrefs::GetString(PBattleZoneManager::kKeyNotification, ""),
            scheduled()[0].id);
  zone().Notification();
  EXPECT_EQ(scheduled().size(), 1u) << "armed again, never twice";
  Pass(1000);
  EXPECT_FALSE(zone().IsPlay());
  EXPECT_TRUE(scheduled().empty()) << "the end cancels it";
  zone().Notification();
  EXPECT_TRUE(scheduled().empty()) << "no battle, no notice";
}

}  // namespace
