/*
 * Drives the free-reward commands through the runner, with the clock set by the test and the
 * video's outcome chosen by the ads commands. A claim's result is read from the stored ladder and
 * from the mailbox's alert count.
 */
#include "apps/FreeRewardCommands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunnerFixture.h"
#include "apps/ProfileCommands.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "meta/PMailBoxManager.h"

namespace {

// The runner on the first day at 00:09:00, a minute before the ladder's first step is ready.
class FreeRewardCommandsTest : public RunnerFixture<StoredStateFixture> {
 protected:
  void SetUp() override {
    engine().clock().Set(platform::DateTime::FromFields(2026, 1, 1, 0, 9));
    PUserManager::Inst().Load(false);
    AddFreeRewardCommands(runner, out);
    AddProfileCommands(runner, engine(), out);
  }
};

TEST_F(FreeRewardCommandsTest, AClaimWaitsForTheStepAndIsPaidByAWatchedVideo) {
  ASSERT_EQ(Run("freereward status\n"), 0) << err.str();
  EXPECT_FALSE(LastLine()["ready"]);
  EXPECT_EQ(LastLine()["secondsLeft"], 60);
  EXPECT_NE(Run("freereward claim\n"), 0) << "not ready";
  // The status gave 60 seconds left at 00:09:00, so 61 seconds ends one second past the step.
  engine().clock().Advance(61);
  ASSERT_EQ(Run("ads ready\nads skip\nfreereward claim\n"), 0) << err.str();
  Frames(4);
  EXPECT_EQ(PMailBoxManager::Inst().AlertCount(), 0) << "a skipped video pays nothing";
  // The clock isn't advanced again here: the skipped video must have left the step ready to claim.
  ASSERT_EQ(Run("ads finish\nfreereward claim\n"), 0) << err.str();
  Frames(4);
  ASSERT_EQ(Run("freereward status\n"), 0) << err.str();
  EXPECT_EQ(LastLine()["taken"], 1);
  EXPECT_EQ(LastLine()["next"], 1);
  EXPECT_EQ(LastLine()["secondsLeft"], 30);
  EXPECT_EQ(PMailBoxManager::Inst().AlertCount(), 1);
  EXPECT_NE(Run("freereward\n"), 0);
}

}  // namespace
