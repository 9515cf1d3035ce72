/*
 * Drives the mail script command against the game's own mailbox, item and user managers. SetUp
 * registers the command on the runner, a test fills the mailbox through box(), and Run feeds in a
 * script. The exit status, the JSON in out, the message in err and the managers' state afterwards
 * are then compared with what is expected.
 */
#include "apps/MailCommands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunnerFixture.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "meta/PMailBoxManager.h"
#include "support/EngineFixture.h"

namespace {

class MailCommandsTest : public RunnerFixture<testing_support::EngineFixture> {
 protected:
  void SetUp() override { AddMailCommands(runner, out); }
  static PMailBoxManager& box() { return PMailBoxManager::Inst(); }
};

TEST_F(MailCommandsTest, ListGetAndGetAllWorkOnTheMailBox) {
  box().Add(PMailBoxManager::E_QUEST, PItemManager::Clover, 30, 0);
  box().Add(PMailBoxManager::E_REWARD_LV, PItemManager::Bomb, 1, 25);
  box().Add(PMailBoxManager::E_EXCHANGE, PItemManager::Berry, 10, 0);
  // Read before the script runs, so the later check measures the 30 collected whatever the balance
  // was at the start.
  const int clovers = PUserManager::Inst().Clover();
  ASSERT_EQ(Run("mail list\nmail get 1\n"), 0) << err.str();
  // The parser rejects text after the first JSON document, so this also shows that mail get
  // printed nothing after the list.
  EXPECT_EQ(nlohmann::json::parse(out.str()), nlohmann::json::parse(R"({"lastSeq":3,"mails":[
              {"seq":1,"type":"E_QUEST","item":"Clover","count":30,"lv":0},
              {"seq":2,"type":"E_REWARD_LV","item":"Bomb","count":1,"lv":25},
              {"seq":3,"type":"E_EXCHANGE","item":"Berry","count":10,"lv":0}]})"));
  EXPECT_EQ(PUserManager::Inst().Clover(), clovers + 30);
  ASSERT_EQ(Run("mail getall\n"), 0) << err.str();
  EXPECT_EQ(box().AlertCount(), 0);
  EXPECT_EQ(PItemManager::Inst().GetAmount(PItemManager::Bomb), 1);
}

TEST_F(MailCommandsTest, BadArgumentsStopTheScriptWithWhatIsWrong) {
  box().Add(PMailBoxManager::E_QUEST, PItemManager::Clover, 30, 0);
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"mail\n", "mail takes list, get SEQ or getall, not ''"},
      {"mail send\n", "mail takes list, get SEQ or getall, not 'send'"},
      {"mail list all\n", "not 'list all'"},
      {"mail get\n", "mail get takes one sequence number"},
      {"mail get 1 2\n", "mail get takes one sequence number"},
      {"mail get x\n", "mail sequence number"},
      {"mail get -1\n", "mail sequence number"},
      {"mail get 2\n", "no mail 2 is waiting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The stream keeps the text of earlier runs. Without this, the row "mail get 1 2" would pass
    // on the message left by "mail get", as both expect the same words.
    err.str("");
    EXPECT_EQ(Run(c.line), 2);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  EXPECT_EQ(box().AlertCount(), 1) << "nothing was collected";
}

}  // namespace
