#include "apps/FreeRewardCommands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "apps/ProfileCommands.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "meta/PMailBoxManager.h"

namespace {

// The runner on the first day at 00:09:00, a minute before the ladder's first step is ready.
class FreeRewardCommandsTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    engine().clock().Set(platform::DateTime::FromFields(2026, 1, 1, 0, 9));
    PUserManager::Inst().Load(false);
    AddFreeRewardCommands(runner, out);
    AddProfileCommands(runner, engine(), out);
  }
  int Run(const std::string& script) {
    std::istringstream in(script);
    return runner.Run(in, "test.txt");
  }
  nlohmann::json Status() {
    std::string line;
    std::string last;
    std::istringstream lines(out.str());
    while (std::getline(lines, line)) {
      last = line;
    }
    return nlohmann::json::parse(last);
  }

  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner{backend(), out, err};
};

TEST_F(FreeRewardCommandsTest, AClaimWaitsForTheStepAndIsPaidByAWatchedVideo) {
  ASSERT_EQ(Run("freereward status\n"), 0) << err.str();
  EXPECT_FALSE(Status()["ready"]);
  EXPECT_EQ(Status()["secondsLeft"], 60);
  EXPECT_NE(Run("freereward claim\n"), 0) << "not ready";
  engine().clock().Advance(61);
  ASSERT_EQ(Run("ads ready\nads skip\nfreereward claim\n"), 0) << err.str();
  Frames(4);
  EXPECT_EQ(PMailBoxManager::Inst().AlertCount(), 0) << "a skipped video pays nothing";
  ASSERT_EQ(Run("ads finish\nfreereward claim\n"), 0) << err.str();
  Frames(4);
  ASSERT_EQ(Run("freereward status\n"), 0) << err.str();
  EXPECT_EQ(Status()["taken"], 1);
  EXPECT_EQ(Status()["next"], 1);
  EXPECT_EQ(Status()["secondsLeft"], 30);
  EXPECT_EQ(PMailBoxManager::Inst().AlertCount(), 1);
  EXPECT_NE(Run("freereward\n"), 0);
}

}  // namespace
