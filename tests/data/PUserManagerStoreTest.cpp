/*
 * Checks how the profile is written to the preference store and read back, and what a load makes
 * of missing, extreme or unreadable values. The tests look at the stored text directly through
 * GCryptPlayerPrefs, and drop the manager where a load must start from a fresh object instead of
 * values still in memory. The changed flag links the two directions: a real change raises it, a
 * local save writes and lowers it, and a load leaves it down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StoredStateFixture.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GSoundManager.h"
#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

class PUserManagerStoreTest : public StoredStateFixture {
 protected:
  PUserManager& profile() { return PUserManager::Inst(); }

  // Gives every stored property a value other than its default.
  void FillProfile() {
    PUserManager& p = profile();
    p.Clover(11);
    // The profile must be loaded before this helper runs: the fall from the loaded 5 hearts to 3
    // is what starts a full wait, and the expected expiry stamp is built on that.
    p.Heart(3);
    p.Berry(77);
    p.Chestnut(4);
    p.NutPoint(0.75f);
    p.MyLanguage("Korean");
    p.RewardDelay(3600);
    p.RewardDay("2025-12-31 00:00:00");
    p.DailyGiftCnt(6);
    p.StrDailyGift("2025-12-30 10:00:00");
    p.FreeRewardGetNum(2);
    // The entries hold separators, slashes and an empty field, so the list has to survive its JSON
    // form without being split or trimmed.
    p.listDailyGiftStatus = {"False&1/2/2026 9:00:00 AM&1", "True&&2"};
    p.bgmMute(true);
    p.sfxMute(true);
    p.push(false);
    p.labComplteCnt(9);
    p.TutorialProceed(40);
    for (int i = 0; i < PUserManager::kLabMadeCount; ++i) {
      // A different number in each slot makes swapped or shared keys show up.
      p.SetCountPerItemMadeAtLab(i, 10 + i);
    }
    for (int i = 0; i < PUserManager::kTutorialStageCount; ++i) {
      // A stage slot accepts only 0 or its own stage number on loading, so slot 0 gets 1 and slot
      // 4 gets 5; another value would not come back.
      p.SetTutorialStageClear(i, i + 1);
    }
    p.UseFreeRouletteCount(5);
    p.UseRouletteCount(8);
    p.IsFirstPlay(false);
    p.FreeSpinDay("2025-12-29 00:00:00");
    p.IsAvailableFreeSpin(false);
    p.IsLabPopOut(true);
    p.IsBattlePopOut(true);
  }
};

TEST_F(PUserManagerStoreTest, ASavedProfileIsStoredUnderItsKeysAndLoadsBackEqual) {
  profile().Load(false);
  FillProfile();
  ASSERT_TRUE(profile().Save(false));
  EXPECT_FALSE(profile().changed);
  const std::string heartStamp = engine().clock().Now().AddSeconds(1800).ToInvariantString();

  struct Stored {
    const char* key;
    std::string text;
  };
  // The keys are part of the save format and are compared exactly as spelled; renaming one would
  // leave the value in an existing save unread. The texts fix the format too: flags are 1 or 0,
  // and slashes inside the list are escaped.
  const std::vector<Stored> stored = {
      {"tkw_usr_clover", "11"},
      {"tkw_usr_heart", "3"},
      {"tkw_usr_berry", "77"},
      {"tkw_usr_chestnut", "4"},
      {"tkw_usr_nutpoint", "0.75"},
      {"tkw_usr_strMyLanguage", "Korean"},
      {"tkw_usr_RewardDelay", "3600"},
      {"tkw_usr_RewardDay", "2025-12-31 00:00:00"},
      {"tkw_usr_dailyGiftCnt", "6"},
      {"tkw_usr_strDailyGift", "2025-12-30 10:00:00"},
      {"tkw_usr_freeReward", "2"},
      {"tkw_usr_listDailyGiftStatus", R"(["False&1\/2\/2026 9:00:00 AM&1","True&&2"])"},
      {"tkw_usr_bgm", "1"},
      {"tkw_usr_sfx", "1"},
      {"tkw_usr_push", "0"},
      {"tkw_usr_lapComplteCnt", "9"},
      {"tkw_usr_strHeartExpiredTime", heartStamp},
      {"tkw_usr_tutorialPercent", "40"},
      {"tkw_usr_madeItem_0", "10"},
      {"tkw_usr_madeItem_7", "17"},
      {"tkw_usr_tutorialstage0", "1"},
      {"tkw_usr_tutorialstage4", "5"},
      {"tkw_usr_freeRouletteCount", "5"},
      {"tkw_usr_RouletteCount", "8"},
      {"tkw_usr_firstPlay", "0"},
      {"tkw_usr_strFreeSpinDay", "2025-12-29 00:00:00"},
      {"tkw_usr_isAvailabelFreeSpin", "0"},
      {"tkw_usr_isLapPopOut", "1"},
      {"tkw_usr_isBattlePopOut", "1"},
  };
  for (const Stored& entry : stored) {
    // The fallback text tells a key that was never written from one stored with a wrong value.
    EXPECT_EQ(GCryptPlayerPrefs::GetString(entry.key, "(absent)"), entry.text) << entry.key;
  }

  // Without dropping the manager, the checks below would pass on the values still held in memory.
  DropManager<PUserManager>();
  profile().Load(false);
  // Loading must not count as a change, or the next save would write back what was just read.
  EXPECT_FALSE(profile().changed);
  PUserManager& p = profile();
  EXPECT_EQ(p.Clover(), 11);
  EXPECT_EQ(p.Heart(), 3);
  EXPECT_EQ(p.Berry(), 77);
  EXPECT_EQ(p.Chestnut(), 4);
  // 0.75 has an exact binary form, so the trip through text can be compared for equality.
  EXPECT_EQ(p.NutPoint(), 0.75f);
  EXPECT_EQ(p.MyLanguage(), "Korean");
  EXPECT_EQ(p.RewardDelay(), 3600);
  EXPECT_EQ(p.RewardDay(), "2025-12-31 00:00:00");
  EXPECT_EQ(p.DailyGiftCnt(), 6);
  EXPECT_EQ(p.StrDailyGift(), "2025-12-30 10:00:00");
  EXPECT_EQ(p.FreeRewardGetNum(), 2);
  EXPECT_EQ(p.listDailyGiftStatus,
            (std::vector<std::string>{"False&1/2/2026 9:00:00 AM&1", "True&&2"}));
  EXPECT_TRUE(p.bgmMute());
  EXPECT_TRUE(p.sfxMute());
  EXPECT_FALSE(p.push());
  EXPECT_EQ(p.labComplteCnt(), 9);
  EXPECT_NEAR(p.HeartExpireSec(), 1800, 1);  // a frame ran since the save
  EXPECT_EQ(p.TutorialProceed(), 40);
  for (int i = 0; i < PUserManager::kLabMadeCount; ++i) {
    EXPECT_EQ(p.GetCountPerItemMadeAtLab(i), 10 + i);
  }
  for (int i = 0; i < PUserManager::kTutorialStageCount; ++i) {
    EXPECT_EQ(p.GetTutorialStageClear(i), i + 1);
  }
  EXPECT_EQ(p.UseFreeRouletteCount(), 5);
  EXPECT_EQ(p.UseRouletteCount(), 8);
  EXPECT_FALSE(p.IsFirstPlay());
  EXPECT_EQ(p.FreeSpinDay(), "2025-12-29 00:00:00");
  EXPECT_FALSE(p.IsAvailableFreeSpin());
  EXPECT_TRUE(p.IsLabPopOut());
  EXPECT_TRUE(p.IsBattlePopOut());
}

TEST_F(PUserManagerStoreTest, AnEmptyStoreLoadsTheStartingProfile) {
  profile().Load(false);
  PUserManager& p = profile();
  // Starting values do not raise the flag either, so a new player's defaults stay out of the store
  // until something changes.
  EXPECT_FALSE(p.changed);
  EXPECT_EQ(p.Clover(), 20);
  EXPECT_EQ(p.Heart(), 5);
  EXPECT_EQ(p.Berry(), 50);
  EXPECT_EQ(p.Chestnut(), 0);
  EXPECT_EQ(p.MyLanguage(), "English");
  EXPECT_EQ(p.RewardDay(), "Thursday, 01 January 2026");
  EXPECT_TRUE(p.push());
  EXPECT_TRUE(p.IsFirstPlay());
  EXPECT_TRUE(p.IsAvailableFreeSpin());
  EXPECT_FALSE(p.sfxMute());
  EXPECT_TRUE(p.listDailyGiftStatus.empty());
}

TEST_F(PUserManagerStoreTest, OnlyARealChangeIsWrittenAgain) {
  profile().Load(false);
  // With the flag down, a save returns false and writes nothing, which the absent clover key
  // confirms.
  EXPECT_FALSE(profile().Save(false));
  EXPECT_FALSE(GCryptPlayerPrefs::GetString("tkw_usr_clover", "").size() > 0);

  // The balance clamps to 0, which differs from the starting 20, so this is a change and gets
  // written.
  profile().Clover(-5);
  ASSERT_TRUE(profile().Save(false));
  // The fallback of -1 keeps a missing key from passing as a stored 0.
  EXPECT_EQ(GCryptPlayerPrefs::GetInt("tkw_usr_clover", -1), 0);
  // The comparison is made after clamping: -5 becomes 0 again, equal to the held value, so the
  // flag stays down.
  profile().Clover(-5);
  EXPECT_FALSE(profile().changed);
  EXPECT_FALSE(profile().Save(false));
}

TEST_F(PUserManagerStoreTest, CloudLoadingAndSavingAreSwitchedOff) {
  profile().Load(false);
  profile().Clover(3);
  // The store holds no clover key here, so a load that really read it would bring back 20 in place
  // of 3.
  profile().Load(true);
  EXPECT_EQ(profile().Clover(), 3);
  // A true result from a cloud save does not mean that anything was stored: the flag stays up and
  // the key stays absent, so the change still waits for a local save.
  EXPECT_TRUE(profile().Save(true));
  EXPECT_TRUE(profile().changed);
  EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_usr_clover", "(absent)"), "(absent)");
}

TEST_F(PUserManagerStoreTest, TheHeartNoticeIdIsKeptUnprefixed) {
  profile().Load(false);
  profile().Heart(2);
  // A notice is scheduled because push is on in a starting profile and two hearts are below five.
  profile().Notification();
  const auto& scheduled = engine().services().scriptedNotifications().scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(GCryptPlayerPrefs::GetString("HeartNotification", ""), scheduled.front().id);
}

TEST_F(PUserManagerStoreTest, HostileStoredNumbersLoadWithinTheirRangesWithOneLogLineEach) {
  using Read = std::function<double(const PUserManager&)>;
  struct Case {
    const char* key;
    const char* stored;
    Read read;
    // Held as a double so that one table serves both the whole-number and the fractional
    // properties.
    double loaded;
  };
  const Read clover = [](const PUserManager& p) { return p.Clover(); };
  const Read chestnut = [](const PUserManager& p) { return p.Chestnut(); };
  const Read nutPoint = [](const PUserManager& p) { return p.NutPoint(); };
  const Read rewardDelay = [](const PUserManager& p) { return p.RewardDelay(); };
  const Read dailyGifts = [](const PUserManager& p) { return p.DailyGiftCnt(); };
  const Read freeRewards = [](const PUserManager& p) { return p.FreeRewardGetNum(); };
  const Read tutorialStage2 = [](const PUserManager& p) { return p.GetTutorialStageClear(2); };
  // Out-of-range values are not all treated alike. A gift count of 12 is cut to its limit of 7,
  // but a whole number too large for an int, such as 99999999999, becomes 0 instead of a maximum.
  // The fractional 1e30 is cut to 1, while NaN becomes 0. A stage slot falls back to 0 for a wrong
  // number, since cutting 9 down to 3 would mark the stage as cleared.
  const std::vector<Case> cases = {
      {"tkw_usr_clover", "-5", clover, 0},
      {"tkw_usr_heart", "-3", [](const PUserManager& p) { return p.Heart(); }, 0},
      {"tkw_usr_berry", "-1", [](const PUserManager& p) { return p.Berry(); }, 0},
      {"tkw_usr_chestnut", "1e30", chestnut, 0},
      {"tkw_usr_chestnut", "99999999999", chestnut, 0},
      {"tkw_usr_chestnut", "-40", chestnut, 0},
      {"tkw_usr_nutpoint", "1e30", nutPoint, 1},  // the bar holds one chestnut at most
      {"tkw_usr_nutpoint", "-0.5", nutPoint, 0},
      {"tkw_usr_nutpoint", "NaN", nutPoint, 0},
      {"tkw_usr_nutpoint", "-Infinity", nutPoint, 0},
      {"tkw_usr_RewardDelay", "-10", rewardDelay, 0},
      {"tkw_usr_RewardDelay", "90000", rewardDelay, 86399},  // seconds of one day
      {"tkw_usr_dailyGiftCnt", "12", dailyGifts, 7},
      {"tkw_usr_dailyGiftCnt", "-1", dailyGifts, 0},
      {"tkw_usr_freeReward", "11", freeRewards, 10},
      {"tkw_usr_freeReward", "-4", freeRewards, 0},
      {"tkw_usr_lapComplteCnt", "-2", [](const PUserManager& p) { return p.labComplteCnt(); }, 0},
      {"tkw_usr_tutorialPercent", "250", [](const PUserManager& p) { return p.TutorialProceed(); },
       100},
      {"tkw_usr_madeItem_3", "-7",
       [](const PUserManager& p) { return p.GetCountPerItemMadeAtLab(3); }, 0},
      {"tkw_usr_tutorialstage2", "9", tutorialStage2, 0},  // the slot of stage 3 holds 0 or 3
      {"tkw_usr_tutorialstage2", "-3", tutorialStage2, 0},
      {"tkw_usr_freeRouletteCount", "-1",
       [](const PUserManager& p) { return p.UseFreeRouletteCount(); }, 0},
      {"tkw_usr_RouletteCount", "-9", [](const PUserManager& p) { return p.UseRouletteCount(); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored);
    DropManager<PUserManager>();
    GCryptPlayerPrefs::SetString(c.key, c.stored);
    // Capture starts after the drop and the write, so the single expected line can only come from
    // the load.
    platform::DebugLogCapture log;
    profile().Load(false);
    EXPECT_EQ(c.read(profile()), c.loaded);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find(c.key), std::string::npos) << log.lines().front();
    // A bad value left under this key would add a second log line to the next case.
    GCryptPlayerPrefs::SetString(c.key, "");
  }
}

// Each limit is itself a valid value, so a range check that refused equality would show up here as
// a log line.
TEST_F(PUserManagerStoreTest, StoredNumbersAtTheEdgesOfTheirRangesLoadQuietly) {
  for (const auto& [key, text] :
       std::vector<std::pair<const char*, const char*>>{{"tkw_usr_nutpoint", "1"},
                                                        {"tkw_usr_RewardDelay", "86399"},
                                                        {"tkw_usr_dailyGiftCnt", "7"},
                                                        {"tkw_usr_freeReward", "10"},
                                                        {"tkw_usr_tutorialPercent", "100"},
                                                        {"tkw_usr_tutorialstage2", "3"},
                                                        {"tkw_usr_heart", "8"}}) {
    GCryptPlayerPrefs::SetString(key, text);
  }
  platform::DebugLogCapture log;
  profile().Load(false);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  EXPECT_EQ(profile().NutPoint(), 1.0f);
  EXPECT_EQ(profile().RewardDelay(), 86399);
  EXPECT_EQ(profile().DailyGiftCnt(), 7);
  EXPECT_EQ(profile().FreeRewardGetNum(), 10);
  EXPECT_EQ(profile().TutorialProceed(), 100);
  EXPECT_EQ(profile().GetTutorialStageClear(2), 3);
  EXPECT_EQ(profile().Heart(), 8) << "bought hearts above five are kept";
}

TEST_F(PUserManagerStoreTest, TheStoredHeartTimerWorksOnTheStoredHeartCount) {
  struct Case {
    int storedHearts;
    double expiryIn;  // seconds from now
    int atLoad;
    int secondsLeft;
  };
  // A timer 4000 s past its expiry holds two whole waits, so 2 hearts become 4; 100 s past still
  // gives one. No fixed step follows the load, so the expired timer is seen before a step can
  // credit a further heart.
  const std::vector<Case> cases = {
      {2, -4000, 4, 0},  // two waits passed; the timer is left expired
      {3, 600, 3, 600},  // the wait goes on where it was
      {1, -100, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storedHearts << " hearts, expiry in " << c.expiryIn);
    DropManager<PUserManager>();
    // The load must apply the count before the stamp, because the stamp adds hearts to the count
    // in place. In the other order, the stored count would overwrite the credit.
    GCryptPlayerPrefs::SetInt("tkw_usr_heart", c.storedHearts);
    GCryptPlayerPrefs::SetString("tkw_usr_strHeartExpiredTime",
                                 engine().clock().Now().AddSeconds(c.expiryIn).ToInvariantString());
    profile().Load(false);
    EXPECT_EQ(profile().Heart(), c.atLoad);
    EXPECT_NEAR(profile().HeartExpireSec(), c.secondsLeft, 1) << "stamps keep whole seconds";
  }
}

TEST_F(PUserManagerStoreTest, StoredMuteSettingsReachTheSoundPlayer) {
  // The settings are put straight into the store, because the profile's own setters would mute the
  // player before the load is tested.
  GCryptPlayerPrefs::SetBool("tkw_usr_bgm", true);
  GCryptPlayerPrefs::SetBool("tkw_usr_sfx", true);
  ASSERT_FALSE(GSoundManager::Inst().bgmMute());
  ASSERT_FALSE(GSoundManager::Inst().sfxMute());
  profile().Load(false);
  EXPECT_TRUE(GSoundManager::Inst().bgmMute());
  EXPECT_TRUE(GSoundManager::Inst().sfxMute());
}

TEST_F(PUserManagerStoreTest, TheHeartNoticeIdReachesTheDeviceAtOnce) {
  // Declared first, so the folder is removed only after both stores that use it are gone.
  testing_support::TempDir folder;
  platform::PreferenceStore device(folder.path());
  GCryptPlayerPrefs::UseStore(&device);
  profile().Load(false);
  profile().Heart(2);
  profile().Notification();

  // A second store on the same folder sees only what is in the file. The first store is still open
  // and the test has flushed nothing, so the id must have been written out during Notification.
  platform::PreferenceStore reopened(folder.path());
  GCryptPlayerPrefs::UseStore(&reopened);
  const std::string stored = GCryptPlayerPrefs::GetString("HeartNotification", "");
  // The store in use is a plain pointer to a local, so it is reset before that local goes away,
  // and ahead of the ASSERT below, which can leave the test early.
  GCryptPlayerPrefs::UseStore(nullptr);
  const auto& scheduled = engine().services().scriptedNotifications().scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(stored, scheduled.front().id) << "the id is in the file without a save step";
}

}  // namespace
