/*
 * Exercises the test panel of a level: the buttons that win the level, cut the moves and show the
 * in-level reward, and the conditions under which these operations act. One fixture builds a
 * running level and opens the panel by hand, another loads the registered level scene, and the
 * last starts with no level at all. Called outside the level scene or without a play manager, the
 * static operations return false and change nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelEndFixture.h"
#include "data/PUserManager.h"
#include "puzzle/PScenePlay.h"
#include "puzzle/PTestPanelSlot.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "support/EngineFixture.h"
#include "worldmap/TestEditLevel.h"

namespace {

using E_STATE = PPlayManager::E_STATE;

constexpr const char* kInner = "TestEditLevel(Clone)/Panel (Test)/";

// A level in play with the level's test panel of a cheat build, opened.
class TestEditLevelLevelTest : public LevelEndFixture {
 protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    // The flag has to be set before the click below, because the panel's button is active only in
    // a cheat build.
    PUserManager::Inst().IsCheatBuild = true;
    PTestPanelSlot::Place(*world().Find("/UI Root (2D)"), PTestPanelSlot::kLevelTemplate);
    PMapData map = Level(kThree);
    // Nine moves to start with make the cut to one visible.
    map.limit = 9;
    StartStage(map, 30);
    Click(*world().Find("TestEditLevel(Clone)"), "Button (Test)");
  }
  void Press(const std::string& button) { Click(*world().Find("/UI Root (2D)"), kInner + button); }
};

TEST_F(TestEditLevelLevelTest, TheWinButtonWinsTheLevelThroughToTheClearPopup) {
  Press("Button (Win)");
  EXPECT_TRUE(StepUntil([this] { return Shown(ui().uiPopupLevelClear()); }));
  EXPECT_TRUE(play().success());
}

TEST_F(TestEditLevelLevelTest, TheMovesButtonLeavesOneMove) {
  ASSERT_EQ(play().moveLimit(), 9);
  Press("Button (Moves)");
  EXPECT_EQ(play().moveLimit(), 1);
}

TEST_F(TestEditLevelLevelTest, TheRewardButtonShowsTheInLevelReward) {
  Press("Button (InGameReward)");
  EXPECT_TRUE(Shown(ui().uiPopupInGameRewards()));
}

TEST_F(TestEditLevelLevelTest, OutsideTheLevelSceneTheLevelOperationsChangeNothing) {
  // An almost empty scene is enough: the operations must refuse because the active scene is not
  // the level, although the play manager is still there.
  engine().scenes().Register("Map", [](platform::World& w) { w.Create("Map"); });
  engine().scenes().LoadScene("Map");
  engine().scenes().ApplyPendingLoad();
  ASSERT_TRUE(PPlayManager::IsValid());  // kept across the load, its last level's state with it
  const E_STATE state = play().state();
  const int moves = play().moveLimit();
  EXPECT_FALSE(TestEditLevel::SetStateClear());
  EXPECT_FALSE(TestEditLevel::SetMoves());
  EXPECT_FALSE(TestEditLevel::OnInGameReward());
  EXPECT_EQ(play().state(), state);
  EXPECT_EQ(play().moveLimit(), moves);
}

// The level scene as the game builds it places the panel; only a cheat build shows it.
class TestEditLevelSceneTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    RegisterHudTemplates(engine().templates());
    RegisterWorldMapTemplates(engine().templates());
    PScenePlay::RegisterScene(engine().scenes());
  }
  void TearDown() override {
    // NextLevel is static and would carry this test's map into the next one, so it is emptied
    // here.
    PScenePlay::NextLevel() = {};
    LevelFixture::TearDown();
  }
};

TEST_F(TestEditLevelSceneTest, TheLevelScenesPanelIsShownOnlyInACheatBuild) {
  for (const bool cheat : {true, false}) {
    SCOPED_TRACE(cheat);
    PUserManager::Inst().IsCheatBuild = cheat;
    // Each pass hands the map over before its load, as the scene takes its level from there.
    PScenePlay::NextLevel().map = Level(kThree);
    engine().scenes().LoadScene(PScenePlay::kSceneName);
    Frames(2);
    const platform::GameObject* uiRoot = world().Find("/UI Root (2D)");
    ASSERT_NE(uiRoot, nullptr);
    const platform::GameObject* button = uiRoot->Find("TestEditLevel(Clone)/Button (Test)");
    // The button must exist in both builds; only whether it is active tells them apart.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->activeInHierarchy(), cheat);
  }
}

// Before any level has run, the operations make no play manager of their own.
class TestEditLevelNoLevelTest : public testing_support::EngineFixture {};

TEST_F(TestEditLevelNoLevelTest, TheLevelOperationsMakeNoPlayManager) {
  // The second pass shows that the name of the level scene alone is not enough: without a play
  // manager the operations return false and create none.
  for (const char* scene : {"Map", "Level"}) {
    SCOPED_TRACE(scene);
    engine().scenes().Register(scene, [](platform::World& w) { w.Create("Board"); });
    engine().scenes().LoadScene(scene);
    engine().scenes().ApplyPendingLoad();
    EXPECT_FALSE(TestEditLevel::SetStateClear());
    EXPECT_FALSE(TestEditLevel::SetMoves());
    EXPECT_FALSE(TestEditLevel::OnInGameReward());
    EXPECT_FALSE(PPlayManager::IsValid());
  }
}

}  // namespace
