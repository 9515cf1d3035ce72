/*
 * Drives the battle zone's script commands through the runner and compares the JSON they print
 * with the state of the managers behind them. The first test pays for a fight, lets it end on the
 * engine's clock, then dismisses one result and collects another. The second feeds in lines that
 * must fail and checks each reason given. Both set the clover balance first, because a fight has a
 * price.
 */
#include "apps/BattleZoneCommands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunnerFixture.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "meta/PBattleZoneManager.h"
#include "meta/PMailBoxManager.h"

namespace {

class BattleZoneCommandsTest : public RunnerFixture<StoredStateFixture> {
 protected:
  void SetUp() override { AddBattleZoneCommands(runner, out); }
  static PBattleZoneManager& zone() { return PBattleZoneManager::Inst(); }
};

TEST_F(BattleZoneCommandsTest, AFightRunsWithTheClockAndItsResultsAreCollectedOrDismissed) {
  PUserManager::Inst().Clover(PConfig::BATTLEZONE_START_BY_CLOVER);
  ASSERT_EQ(Run("battlezone fight\nbattlezone status\n"), 0) << err.str();
  EXPECT_TRUE(LastLine()["playing"]);
  EXPECT_EQ(LastLine()["events"], 13);
  EXPECT_EQ(PUserManager::Inst().Clover(), 0);
  engine().clock().Advance(1300);
  Frames(3);
  ASSERT_EQ(Run("battlezone status\n"), 0) << err.str();
  const nlohmann::json results = LastLine()["results"];
  ASSERT_EQ(results.size(), 8u);
  EXPECT_FALSE(LastLine()["playing"]);
  // -1 stands for none found; otherwise the last win and the last defeat of the list are kept.
  int win = -1;
  int defeat = -1;
  for (const auto& result : results) {
    (result["win"] ? win : defeat) = result["seq"];
  }
  ASSERT_GE(defeat, 0);
  ASSERT_EQ(Run("battlezone dismiss " + std::to_string(defeat) + "\nbattlezone seen\n"), 0)
      << err.str();
  EXPECT_EQ(zone().GetStatusCount(), 7);
  EXPECT_EQ(zone().GetNewCount(), 0);
  // An argument that isn't a number must fail and use up no result: the count goes from 7 to 6
  // only with the real collect below.
  EXPECT_NE(Run("battlezone collect x\n"), 0);
  ASSERT_GE(win, 0) << "the seed gives a win";
  // Dismissing a result moves the later ones down by one: with the defeat at 2, a win at 5 is now
  // 4, while a win at 1 keeps its number.
  const int seq = win > defeat ? win - 1 : win;
  ASSERT_EQ(Run("battlezone collect " + std::to_string(seq) + "\n"), 0) << err.str();
  EXPECT_EQ(PMailBoxManager::Inst().AlertCount(), 1);
  EXPECT_EQ(zone().GetStatusCount(), 6);
}

TEST_F(BattleZoneCommandsTest, APurchaseThatIsRefusedStopsTheScriptWithWhy) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"battlezone fight\n", "too few clovers"},
      {"battlezone activity\n", "not now"},
      {"battlezone collect 0\n", "result 0 is no win"},
      {"battlezone dismiss 0 1\n", "takes one result number"},
      {"battlezone start\n", "battlezone takes status"},
  };
  // One clover short of the price, so the fight is refused; the same balance after the loop shows
  // that no line took anything.
  PUserManager::Inst().Clover(PConfig::BATTLEZONE_START_BY_CLOVER - 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Cleared so that an earlier line's message can't satisfy this search.
    err.str("");
    EXPECT_NE(Run(c.line), 0);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  EXPECT_EQ(PUserManager::Inst().Clover(), PConfig::BATTLEZONE_START_BY_CLOVER - 1);
  EXPECT_FALSE(zone().IsPlay());
}

}  // namespace
