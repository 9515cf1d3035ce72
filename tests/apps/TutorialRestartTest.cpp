#include <gtest/gtest.h>

#include "GameRun.h"
#include "framework/GameSettings.h"
#include "puzzle/PTutorialManager.h"
#include "support/TempDir.h"

namespace {

// The game keeps the tutorial flags in its save cycle: a map tutorial shown in one run of the game
// is not shown in the next, one never met is still to be shown.
TEST(TutorialRestartTest, AShownMapTutorialStaysShownAfterARestart) {
  GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
  testing_support::TempDir saves;
  const std::string shown = PTutorialManager::MapKey(2, "LandChange");
  {
    GameRun run(saves.path());
    ASSERT_TRUE(PTutorialManager::Inst().IsPending(shown));
    PTutorialManager::Inst().MarkShown(shown);
    run.engine().Quit();
  }
  GameRun again(saves.path());
  EXPECT_FALSE(PTutorialManager::Inst().IsPending(shown));
  EXPECT_TRUE(PTutorialManager::Inst().IsPending(PTutorialManager::MapKey(4, "Quest")));
}

}  // namespace
