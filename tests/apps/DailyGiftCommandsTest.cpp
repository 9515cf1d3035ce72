/*
 * Checks the daily gift commands by their printed JSON, their error texts and the player's clovers
 * and mail. The status command does more than report: it opens the board and adds a gift, so each
 * test runs it before anything else. The tests cover buying and then taking a gift, the draw under
 * a fixed seed, and lines that must be refused.
 */
#include "apps/DailyGiftCommands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "data/PUserManager.h"
#include "meta/PDailyGiftBoard.h"
#include "meta/PMailBoxManager.h"
#include "support/EngineFixture.h"

namespace {

class DailyGiftCommandsTest : public RunnerFixture<testing_support::EngineFixture> {
 protected:
  void SetUp() override { AddDailyGiftCommands(runner, out); }
};

TEST_F(DailyGiftCommandsTest, StatusOpensTheBoardAndBuyAndTakeActOnASlot) {
  ASSERT_EQ(Run("dailygift status\n"), 0) << err.str();
  const nlohmann::json board = nlohmann::json::parse(out.str());
  EXPECT_EQ(board["count"], 1);
  ASSERT_EQ(board["slots"].size(), 1u);
  const PDailyGift& gift = *PDailyGiftBoard::Row(0);
  // The table holds minutes and the command prints seconds: a wait of 5 would show as 300.
  EXPECT_EQ(board["slots"][0]["secondsLeft"], gift.remainTime.value() * 60);
  EXPECT_EQ(board["slots"][0]["taken"], false);
  // Exactly the price, so a balance of 0 afterwards shows that it was charged once and in full.
  // The purchase has to come before the take, which is refused while the gift is still waiting.
  PUserManager::Inst().Clover(gift.clover.value());
  ASSERT_EQ(Run("dailygift buy 0\ndailygift take 0\n"), 0) << err.str();
  EXPECT_EQ(PUserManager::Inst().Clover(), 0);
  EXPECT_EQ(PMailBoxManager::Inst().AlertCount(), 1);
}

// The gift that the status's opening adds is the game's draw: the same seed gives the same gift.
TEST_F(DailyGiftCommandsTest, TheGiftTheStatusOpensFollowsTheGamesSeed) {
  ASSERT_EQ(Run("dailygift status\n"), 0) << err.str();  // the gift table is read once
  PUserManager& user = PUserManager::Inst();
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<int> rows;
    for (int opening = 0; opening < 2; ++opening) {
      // Seeded again for both openings; otherwise the second would carry on from where the first
      // left the random sequence.
      engine().random().Seed(seed);
      // The stored text, the count and the list are reset together, so that the next status opens
      // a new board and draws again.
      user.StrDailyGift("");
      user.DailyGiftCnt(0);
      user.listDailyGiftStatus.clear();
      ASSERT_EQ(Run("dailygift status\n"), 0) << err.str();
      rows.push_back(LastLine()["slots"][0]["row"]);
    }
    EXPECT_EQ(rows[0], rows[1]);
  }
}

TEST_F(DailyGiftCommandsTest, BadArgumentsStopTheScriptWithWhatIsWrong) {
  ASSERT_EQ(Run("dailygift status\n"), 0) << err.str();
  // With no clovers, buying slot 0 fails on the price and not on the slot, which status has just
  // filled.
  PUserManager::Inst().Clover(0);
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"dailygift\n", "dailygift takes status, take N or buy N"},
      {"dailygift open\n", "dailygift takes status, take N or buy N"},
      {"dailygift take\n", "dailygift take takes one slot number"},
      {"dailygift take x\n", "daily gift slot number"},
      {"dailygift take 0\n", "slot 0 is not in a state for it"},
      {"dailygift buy 5\n", "slot 5 is not in a state for it"},
      {"dailygift buy 0\n", "the clovers do not pay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    err.str("");
    EXPECT_NE(Run(c.line), 0);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
