#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoredStateFixture.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"

namespace {

class PUserManagerStoreTest : public StoredStateFixture {
 protected:
  PUserManager& profile() { return PUserManager::Inst(); }

  // Gives every stored property a value other than its default.
  void FillProfile() {
    PUserManager& p = profile();
    p.Clover(11);
    p.Heart(3);
    p.Berry(77);
    p.Chestnut(4);
    p.NutPoint(2.5f);
    p.MyLanguage("Korean");
    p.RewardDelay(3600);
    p.RewardDay("2025-12-31 00:00:00");
    p.DailyGiftCnt(6);
    p.StrDailyGift("2025-12-30 10:00:00");
    p.FreeRewardGetNum(2);
    p.listDailyGiftStatus = {"False&1/2/2026 9:00:00 AM&1", "True&&2"};
    p.bgmMute(true);
    p.sfxMute(true);
    p.push(false);
    p.labComplteCnt(9);
    p.TutorialProceed(40);
    for (int i = 0; i < PUserManager::kLabMadeCount; ++i) {
      p.SetCountPerItemMadeAtLab(i, 10 + i);
    }
    for (int i = 0; i < PUserManager::kTutorialStageCount; ++i) {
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
  const std::vector<Stored> stored = {
      {"tkw_usr_clover", "11"},
      {"tkw_usr_heart", "3"},
      {"tkw_usr_berry", "77"},
      {"tkw_usr_chestnut", "4"},
      {"tkw_usr_nutpoint", "2.5"},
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
    EXPECT_EQ(GCryptPlayerPrefs::GetString(entry.key, "(absent)"), entry.text) << entry.key;
  }

  DropManager<PUserManager>();
  profile().Load(false);
  EXPECT_FALSE(profile().changed);
  PUserManager& p = profile();
  EXPECT_EQ(p.Clover(), 11);
  EXPECT_EQ(p.Heart(), 3);
  EXPECT_EQ(p.Berry(), 77);
  EXPECT_EQ(p.Chestnut(), 4);
  EXPECT_EQ(p.NutPoint(), 2.5f);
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
  EXPECT_FALSE(profile().Save(false));
  EXPECT_FALSE(GCryptPlayerPrefs::GetString("tkw_usr_clover", "").size() > 0);

  profile().Clover(-5);
  ASSERT_TRUE(profile().Save(false));
  EXPECT_EQ(GCryptPlayerPrefs::GetInt("tkw_usr_clover", -1), 0);
  profile().Clover(-5);
  EXPECT_FALSE(profile().changed);
  EXPECT_FALSE(profile().Save(false));
}

TEST_F(PUserManagerStoreTest, CloudLoadingAndSavingAreSwitchedOff) {
  profile().Load(false);
  profile().Clover(3);
  profile().Load(true);
  EXPECT_EQ(profile().Clover(), 3);
  EXPECT_TRUE(profile().Save(true));
  EXPECT_TRUE(profile().changed);
  EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_usr_clover", "(absent)"), "(absent)");
}

TEST_F(PUserManagerStoreTest, TheHeartNoticeIdIsKeptUnprefixed) {
  profile().Load(false);
  profile().Heart(2);
  profile().Notification();
  const auto& scheduled = engine().services().scriptedNotifications().scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(GCryptPlayerPrefs::GetString("HeartNotification", ""), scheduled.front().id);
}

}  // namespace
