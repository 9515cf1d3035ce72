/*
 * Checks how the map manager turns the frontier index into what the player meets: stage ids, the
 * play button's caption and target, the player level, best grades and the changed flag. The usual
 * path is to take a manager from FreshProgress(), set the frontier and then call _Init(), because
 * the stage table and the player level are filled there and not before. Indices count from 0 while
 * stage ids and captions count from 1, so index 299 is stage 300, the last fixed one. The
 * last-stage notice needs a real map, so its test loads that scene first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "WorldMapFixture.h"
#include "apps/GameSetup.h"
#include "data/PUserManager.h"
#include "framework/PUIPopup.h"
#include "meta/PGameEventManager.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

class PWorldMapManagerStageTest : public WorldMapFixture {};

TEST_F(PWorldMapManagerStageTest, AFreshInstallStandsBeforeStageOneUntilTheMapInitialises) {
  PWorldMapManager& p = FreshProgress();
  EXPECT_EQ(p.nowStageIndex(), 0);
  EXPECT_EQ(p.worldMapID(), 1);
  EXPECT_EQ(p.GetStageClearGrade(1), 0);
  EXPECT_EQ(p.Flower(), 0);
  EXPECT_EQ(p.Lv(), -1);
  EXPECT_FALSE(p.changed);

  p._Init();
  EXPECT_EQ(p.Lv(), 1);
  EXPECT_EQ(PUserManager::Inst().Nowlevel(), 1);
}

TEST_F(PWorldMapManagerStageTest, StageIdsExistOnlyForIndices0To371AfterTheFirstInitialisation) {
  struct Case {
    int index;
    int id;
  };
  // The pairs sit on both ends of the table: 371 is the last index and gives id 372, while -1 and
  // 372 fall just outside and give -1.
  const std::vector<Case> cases = {{-1, -1}, {0, 1}, {1, 2}, {299, 300}, {371, 372}, {372, -1}};
  PWorldMapManager& p = FreshProgress();
  for (const Case& c : cases) {
    EXPECT_EQ(p.GetStageID(c.index), -1) << "before the map initialised, index " << c.index;
  }
  p._Init();
  p._Init();  // rebuilding keeps the one table
  for (const Case& c : cases) {
    EXPECT_EQ(p.GetStageID(c.index), c.id) << "index " << c.index;
  }
}

TEST_F(PWorldMapManagerStageTest, ThePlayButtonPlaysTheFrontierOrPastTheFixedStagesTheRandomLevel) {
  struct Case {
    int frontier;
    bool random;
  };
  GameSetup::RegisterContent(engine());
  for (const Case& c : std::vector<Case>{{0, false}, {299, false}, {300, true}, {371, true}}) {
    PWorldMapManager& p = FreshProgress();
    platform::Label& caption = AddPlayButtonCaption();
    PGameEventManager& events = PGameEventManager::Inst();
    // Raised beforehand so that the check after OnStartLv() proves the start lowered it.
    events.CheckStrawBerryLevel(true);
    p.nowStageIndex(c.frontier);
    p._Init();

    const int played = c.random ? p.randLevel : c.frontier;
    // randLevel is an index like the frontier, so a draw of 41 reads "Random Level 42" while stage
    // index 41 is played.
    EXPECT_EQ(caption.text(), c.random ? "Random Level " + std::to_string(p.randLevel + 1)
                                       : "Level " + std::to_string(c.frontier + 1))
        << "frontier " << c.frontier;
    p.OnStartLv();
    EXPECT_EQ(p.playStageIndex(), played) << "frontier " << c.frontier;
    EXPECT_FALSE(events.CheckStrawBerryLevel()) << "a regular stage is started";
    Frames(1);
    EXPECT_EQ(engine().scenes().activeScene(), "Level");
    EXPECT_EQ(p.nowStageIndex(), c.frontier) << "starting a stage moves no frontier";
  }
}

TEST_F(PWorldMapManagerStageTest, EveryInitialisationDrawsANewRandomLevelAmongTheFixedStages) {
  PWorldMapManager& p = FreshProgress();
  p.nowStageIndex(300);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    p._Init();
    EXPECT_GE(p.randLevel, 1);
    EXPECT_LE(p.randLevel, 300);
    drawn.insert(p.randLevel);
  }
  // Draws may repeat: 200 even draws from 300 values give about 146 different ones, so 100 leaves
  // a wide margin for chance.
  EXPECT_GT(drawn.size(), 100u);
}

TEST_F(PWorldMapManagerStageTest, AGradeIsKeptAtItsBestAndEveryReportCountsAsAChange) {
  struct Step {
    int stageID;
    int grade;
    int bestAfter;
    int flowersAfter;
  };
  const std::vector<Step> steps = {
      {5, 0, 0, 0},  // a first grade of 0 still makes the entry
      {5, 2, 2, 0}, {5, 3, 3, 1}, {5, 1, 3, 1}, {7, 3, 3, 2}, {7, 3, 3, 2}, {9, 2, 2, 2},
  };
  PWorldMapManager& p = FreshProgress();
  for (const Step& s : steps) {
    // Cleared before each report, so even a worse or equal grade has to raise the flag by itself.
    p.changed = false;
    p.UpdateStageClearGrade(s.stageID, s.grade);
    EXPECT_TRUE(p.changed);
    EXPECT_EQ(p.GetStageClearGrade(s.stageID), s.bestAfter) << "stage " << s.stageID;
    EXPECT_EQ(p.Flower(), s.flowersAfter) << "after stage " << s.stageID << " got " << s.grade;
  }
  EXPECT_EQ(p.GetStageClearGrade(6), 0);
}

TEST_F(PWorldMapManagerStageTest, QuestNoticesStartFromPlayerLevelFour) {
  for (const auto& [frontier, expected] :
       std::vector<std::pair<int, bool>>{{2, false}, {3, true}}) {
    PWorldMapManager& p = FreshProgress();
    p.QuestTutorial(false);
    // The level is the frontier plus one, so frontier 2 is level 3 and stays quiet, and frontier 3
    // is level 4.
    p.nowStageIndex(frontier);
    p._Init();
    EXPECT_EQ(p.QuestTutorial(), expected) << "player level " << p.Lv();
  }
}

// On the real map: past the fixed stages the map shows the last-stage notice, once per process.
TEST_F(PWorldMapManagerStageTest, TheLastStageNoticeComesOncePerProcessPastTheFixedStages) {
  GameSetup::RegisterContent(engine());
  PWorldMapManager& p = FreshProgress();
  PUserManager::Inst().Load(false);
  PUserManager::Inst().IsFirstPlay(false);
  p.SetWorldOpen("1", true);
  p.nowStageIndex(299);  // stage id 300, still a fixed stage
  engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
  engine().scenes().ApplyPendingLoad();
  Frames(2);
  PUIPopup* notice = PWorldMapUIManager::Inst().uiPopupLevelMaxClear();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->IsShowing());

  p.nowStageIndex(300);
  p._Init();
  EXPECT_TRUE(notice->IsShowing());
  notice->Hide();
  // The notice was hidden by hand, so either kind of initialisation would bring it back if the
  // count did not hold it.
  p._Init();
  p.Init();
  EXPECT_FALSE(notice->IsShowing()) << "once per process";
  EXPECT_EQ(p.maxLvPopCount, 1);
}

TEST_F(PWorldMapManagerStageTest, PropertiesRaiseChangedOnlyWhenTheirValueChanges) {
  PWorldMapManager& p = FreshProgress();
  const std::vector<std::function<void(int)>> setters = {
      [&](int v) { p.nowStageIndex(v); },
      [&](int v) { p.playStageIndex(v); },
      [&](int v) { p.worldMapID(v + 1); },
      [&](int v) { p.eventStageIndex(v == 0 ? "" : "Berry" + std::to_string(v)); },
  };
  for (std::size_t i = 0; i < setters.size(); ++i) {
    // Zero maps to what each property already holds, world 1 and an empty event stage included; 4
    // then gives world 5 and "Berry4".
    setters[i](0);
    EXPECT_FALSE(p.changed) << "setter " << i << " with the value it holds";
    setters[i](4);
    EXPECT_TRUE(p.changed) << "setter " << i;
    p.changed = false;
  }
  EXPECT_EQ(p.eventStageIndex(), "Berry4");
}

TEST_F(PWorldMapManagerStageTest, ActorIdsCarryTheirWorldInTheHundreds) {
  EXPECT_EQ(PWorldMapManager::PetID(1, 0), "Pet100");
  // World 3 and number 12 give 3 * 100 + 12 = 312; 99 is the highest number that leaves the
  // world's digit alone.
  EXPECT_EQ(PWorldMapManager::PetID(3, 12), "Pet312");
  EXPECT_EQ(PWorldMapManager::ZombieID(2, 99), "Zombie299");
}

}  // namespace
