/*
 * Checks the script commands that show the player's profile, steer rewarded videos and list
 * notifications. Each test prepares the managers directly, runs a script through the shared runner
 * and reads the last JSON line or the collected callback answers. The ad service and the notices
 * move on with frames, so the scripts step frames between a change and its check.
 */
#include "apps/ProfileCommands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "RunnerFixture.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/GVBNotificationManager.h"
#include "framework/RewardAdsManager.h"
#include "support/EngineFixture.h"

namespace {

class ProfileCommandsTest : public RunnerFixture<testing_support::EngineFixture> {
 protected:
  void SetUp() override { AddProfileCommands(runner, engine(), out); }
};

TEST_F(ProfileCommandsTest, ProfilePrintsTheBalancesAndEveryInventoryCount) {
  PUserManager::Inst().Clover(12);
  PUserManager::Inst().Heart(3);
  PItemManager::Inst().Add(PItemManager::Bomb, 4);
  ASSERT_EQ(Run("profile\n"), 0) << err.str();
  const nlohmann::json profile = LastLine();
  EXPECT_EQ(profile["Clover"], 12);
  EXPECT_EQ(profile["Heart"], 3);
  EXPECT_EQ(profile["HeartExpiredTime"], "30:00");
  EXPECT_EQ(profile["items"]["Bomb"], 4);
  EXPECT_EQ(profile["items"].size(), 10u);
}

TEST_F(ProfileCommandsTest, AdsScriptTheReadinessAndTheEndOfTheNextVideo) {
  std::vector<std::pair<bool, int>> answers;
  platform::GameObject& popup = world().Create("Popup");
  // Each show adds its callback's answer to the same list, so the comparison below covers how many
  // answers came as well as their values: two shows leave one error with quantity 0.
  auto show = [&] {
    RewardAdsManager::Inst().ShowRewardedAd(
        popup, [&](bool error, int quantity) { answers.emplace_back(error, quantity); });
  };
  RewardAdsManager::Inst();  // it sets the ad service up before its first frame
  ASSERT_EQ(Run("ads ready\nads skip\nframes 1\n"), 0) << err.str();
  show();
  ASSERT_EQ(Run("frames 3\nads not-ready\n"), 0);
  show();
  Frames(3);
  EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 0}}));

  EXPECT_EQ(Run("ads later\n"), 2);
  EXPECT_NE(err.str().find("ads takes ready"), std::string::npos);
}

TEST_F(ProfileCommandsTest, NotificationsListTheScheduledAndTheDeliveredNotices) {
  GVBNotificationManager::Inst().Add("", "", "Soon", "", "body", "", 60);
  GVBNotificationManager::Inst().Add("", "", "Later", "", "body", "", 3600);
  // 61 seconds pass the notice due after 60 but not the one due after 3600, so one lands in each
  // list. The frame comes after the jump to let the notice be delivered.
  ASSERT_EQ(Run("clock +61\nframes 1\nnotifications\n"), 0) << err.str();
  const nlohmann::json notices = LastLine();
  ASSERT_EQ(notices["scheduled"].size(), 1u);
  EXPECT_EQ(notices["scheduled"][0]["title"], "Later");
  // The time is counted from when the notice was added, 09:00:00 plus 3600 seconds, and the jump
  // of the clock does not shift it.
  EXPECT_EQ(notices["scheduled"][0]["fire"], "2026-01-01 10:00:00");
  ASSERT_EQ(notices["delivered"].size(), 1u);
  EXPECT_EQ(notices["delivered"][0]["title"], "Soon");
}

}  // namespace
