/*
 * Drives the strawberry script commands against a running headless game and checks the scene they
 * lead to. SetUp plays a first launch, moves the frontier to stage 7 and quits, then opens the
 * folder again so the commands meet a returning player. Scripts go through Run to one runner per
 * test, whose output and errors gather in two string streams. The game is stepped after a
 * strawberry stage is started and before the level is read.
 */
#include "apps/StrawberryCommands.h"

#include "apps/LevelCommands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "GameRun.h"
#include "framework/GameSettings.h"
#include "meta/PGameEventManager.h"
#include "platform/GameObject.h"
#include "puzzle/PScenePlay.h"
#include "support/TempDir.h"
#include "worldmap/PWorldMapManager.h"

namespace {

// The game on a save folder, past its first launch: a returning player on the map.
class StrawberryCommandsTest : public ::testing::Test {
 protected:
  StrawberryCommandsTest() { GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF"); }
  void SetUp() override {
    {
      GameRun first(m_saves.path());
      first.backend().StepSeconds(1);
      PWorldMapManager::Inst().nowStageIndex(7);
      first.engine().Quit();
    }
    m_run = std::make_unique<GameRun>(m_saves.path());
    m_run->backend().StepSeconds(1);
    AddStrawberryCommands(runner(), m_run->backend(), out);
  }
  int Run(const std::string& script) {
    std::istringstream in(script);
    return runner().Run(in, "test.txt");
  }
  ScriptRunner& runner() {
    // Made on first use, which must come after SetUp has filled m_run, because its backend is
    // handed over here.
    if (!m_runner) {
      m_runner = std::make_unique<ScriptRunner>(m_run->backend(), out, err);
    }
    return *m_runner;
  }
  GameRun& run() { return *m_run; }

  std::ostringstream out;
  std::ostringstream err;

 private:
  // Declared in this order so that on destruction the runner goes first, then the run it was
  // given, then the folder.
  testing_support::TempDir m_saves;
  std::unique_ptr<GameRun> m_run;
  std::unique_ptr<ScriptRunner> m_runner;
};

TEST_F(StrawberryCommandsTest, PlayPressesTheStageButtonAndTheLevelScenePlaysTheStage) {
  ASSERT_EQ(run().scene(), "Map");
  ASSERT_EQ(Run("strawberry list\nstrawberry play C\n"), 0) << err.str();
  // The parse rejects trailing text, so this also requires that play prints nothing after the
  // list. Index 2 is C, counting from A.
  EXPECT_EQ(nlohmann::json::parse(out.str())["stages"][2],
            nlohmann::json::parse(R"({"stage":"C","level":"Strawberry-C","state":"NotCleared"})"));
  run().backend().StepSeconds(1);
  ASSERT_EQ(run().scene(), "Level");
  const platform::GameObject* scene = run().engine().world().Find(PScenePlay::kObjectName);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->GetComponent<PScenePlay>()->IsEventLevel());
  EXPECT_EQ(scene->GetComponent<PScenePlay>()->CheckEventLevel, "Strawberry-C");
}

// The strawberry stage's choice stays with the event manager after its level; a stage the runner
// plays next is that stage, as a start from the map makes it.
TEST_F(StrawberryCommandsTest, AStagePlayedAfterAStrawberryStageIsTheStageItself) {
  RegisterLevelCommands(runner(), run().backend(), out);
  ASSERT_EQ(Run("strawberry play C\nseconds 1\nplay 7\n"), 0) << err.str();
  ASSERT_EQ(run().scene(), "Level");
  const platform::GameObject* scene = run().engine().world().Find(PScenePlay::kObjectName);
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->GetComponent<PScenePlay>()->IsEventLevel());
  EXPECT_EQ(scene->GetComponent<PScenePlay>()->CheckLevel, 7);
}

TEST_F(StrawberryCommandsTest, AStageThatCannotStartStopsTheScriptWithWhy) {
  // With two arguments this sets the state; index 0 is stage A, so the first case below is
  // refused.
  PGameEventManager::Inst().IsClearStrawberry(0, StrawberryClearState::Cleared);
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"strawberry play A\n", "was won already"},
      {"strawberry play F\n", "stage A to E"},
      {"strawberry play\n", "list or play X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The stream keeps its text between scripts; without this, an earlier message could satisfy a
    // later case.
    err.str("");
    EXPECT_NE(Run(c.line), 0);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  run().backend().StepSeconds(1);
  EXPECT_EQ(run().scene(), "Map");
}

}  // namespace
