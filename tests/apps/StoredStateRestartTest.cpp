/*
 * Checks that progress made in one GameRun is there when a second GameRun opens the same folder. A
 * test ends its first run by closing the block that owns it, starts another on that folder and
 * only then reads the managers through Inst(), so the values seen must have come from the save.
 * One test changes prefs.json between the two runs, when no run is there to write over the edit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameRun.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/GCrypt.h"
#include "framework/GameSettings.h"
#include "support/TempDir.h"
#include "worldmap/PWorldMapManager.h"

namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789ABCDEF";

class StoredStateRestartTest : public ::testing::Test {
 protected:
  StoredStateRestartTest() { GameSettings().Set("aes_key", kKey); }

  // Rewrites the preference file of the save folder.
  void EditStore(const std::function<void(nlohmann::ordered_json&)>& edit) {
    const std::filesystem::path file = m_saves.path() / "prefs.json";
    // A missing or empty file leaves the text empty, and parse then throws, which fails the test
    // instead of passing an empty store to the edit.
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    nlohmann::ordered_json stored = nlohmann::ordered_json::parse(text.str());
    edit(stored);
    // The temporary stream empties the old file and closes at the end of this statement, so the
    // new text is written out before the next run opens it.
    std::ofstream(file) << stored.dump();
  }

  testing_support::TempDir m_saves;
};

TEST_F(StoredStateRestartTest, ANewPlayerGoesIntoStageOneAndIsNotSentThereAgain) {
  {
    GameRun run(m_saves.path());
    EXPECT_EQ(run.scene(), "Map");
    run.backend().StepSeconds(1);
    EXPECT_EQ(run.scene(), "Level");
  }
  GameRun again(m_saves.path());
  EXPECT_FALSE(PUserManager::Inst().IsFirstPlay()) << "the first launch was saved on its way out";
  again.backend().StepSeconds(1);
  EXPECT_EQ(again.scene(), "Map");
}

// A save edited by hand or damaged in one place: only the bad entries are lost. The first-play
// flag is one of them, and the player is still treated as returning.
TEST_F(StoredStateRestartTest, ABadEntryCostsOnlyItself) {
  {
    GameRun run(m_saves.path());
    run.backend().StepSeconds(1);
    PWorldMapManager::Inst().nowStageIndex(7);
    PUserManager::Inst().Clover(55);
    run.engine().Quit();
  }
  // Looking the entry up works only if encrypting a name with the same key gives the same text
  // each time.
  const std::string flagKey = *GCrypt::AES_encrypt("tkw_usr_firstPlay", kKey);
  EditStore([&](nlohmann::ordered_json& stored) {
    ASSERT_TRUE(stored.contains(flagKey));
    stored[flagKey] = 0;               // not a text
    stored["tkw_usr_clover"] = "999";  // not encrypted
  });
  GameRun again(m_saves.path());
  EXPECT_EQ(PWorldMapManager::Inst().nowStageIndex(), 7);
  EXPECT_EQ(PUserManager::Inst().Clover(), 55);
  again.backend().StepSeconds(1);
  EXPECT_EQ(again.scene(), "Map") << "a player with progress is not sent into stage 1";
  EXPECT_EQ(PWorldMapManager::Inst().nowStageIndex(), 7);
  EXPECT_FALSE(std::filesystem::exists(m_saves.path() / "prefs.json.damaged-1"));
}

TEST_F(StoredStateRestartTest, ProgressSurvivesARestartWhateverEndedTheRun) {
  struct Way {
    const char* name;
    std::function<void(GameRun&)> leave;
  };
  const Way ways[] = {
      {"scene change",
       [](GameRun& run) {
         run.engine().scenes().LoadScene("Admob");
         run.backend().StepFrame();
       }},
      {"a second of play, then the process ends",
       [](GameRun& run) { run.backend().StepSeconds(1); }},
      {"pause", [](GameRun& run) { run.engine().Pause(true); }},
      {"quit", [](GameRun& run) { run.engine().Quit(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // A folder for each way, so nothing kept by an earlier way can make a later one pass.
    testing_support::TempDir saves;
    int bombs = 0;
    {
      GameRun run(saves.path());
      run.backend().StepSeconds(1);  // the first launch goes on to stage 1
      PWorldMapManager::Inst().nowStageIndex(7);
      PWorldMapManager::Inst().UpdateStageClearGrade(7, 3);
      PUserManager::Inst().Clover(55);
      PItemManager::Inst().Add(PItemManager::Bomb, 2);
      // Read back after the Add, so the check does not depend on how many bombs a new player
      // starts with.
      bombs = PItemManager::Inst().GetAmount(PItemManager::Bomb);
      way.leave(run);
    }
    GameRun again(saves.path());
    EXPECT_EQ(PWorldMapManager::Inst().nowStageIndex(), 7);
    EXPECT_EQ(PWorldMapManager::Inst().GetStageClearGrade(7), 3);
    EXPECT_EQ(PUserManager::Inst().Clover(), 55);
    EXPECT_EQ(PItemManager::Inst().GetAmount(PItemManager::Bomb), bombs);
  }
}

}  // namespace
