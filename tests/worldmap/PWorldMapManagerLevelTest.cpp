/*
 * Wins stages through the clear popup in the level scene and checks what reaches the progress
 * store. The store is then saved, changed and loaded again, to show which values come back.
 */
#include <gtest/gtest.h>

#include "WorldMapFixture.h"
#include "apps/GameSetup.h"
#include "data/PUserManager.h"
#include "platform/World.h"
#include "puzzle/PLevelProgress.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupLevelClear.h"

namespace {

// A level's clear popup over the real progress store, in the game's level scene.
class PWorldMapManagerLevelTest : public WorldMapFixture {
 protected:
  void SetUp() override {
    GameSetup::RegisterContent(engine());
    PUserManager::Inst().Load(false);
    FreshProgress()._Init();
    engine().scenes().LoadScene("Level");
    engine().scenes().ApplyPendingLoad();
    Frames(1);
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    WorldMapFixture::TearDown();
  }
  // The stage being played is set before the popup's Init, which takes the stage number, one more
  // than the index. Index 0 is stage 1.
  void Win(int index, int grade) {
    progress().playStageIndex(index);
    PUIManager::Inst().uiPopupLevelClear()->Init(index + 1, 9000, grade);
    Frames(1);
  }
};

TEST_F(PWorldMapManagerLevelTest, TheLevelFindsTheProgressStore) {
  EXPECT_EQ(PLevelProgress::Find(), &progress());
  progress().playStageIndex(41);
  EXPECT_EQ(PLevelProgress::PlayedStageID(), 42);
}

TEST_F(PWorldMapManagerLevelTest, WinsAdvanceTheFrontierOnlyFromItAndComeBackFromTheStore) {
  Win(0, 3);
  EXPECT_EQ(progress().nowStageIndex(), 1);
  Win(1, 2);
  EXPECT_EQ(progress().nowStageIndex(), 2);
  Win(0, 1);  // a replay
  EXPECT_EQ(progress().nowStageIndex(), 2);
  EXPECT_EQ(progress().GetStageClearGrade(1), 3) << "the best grade stays";
  // Of the two stages won only stage 1 has grade 3, so there is one flower; grade 2 gives none.
  EXPECT_EQ(progress().Flower(), 1);
  ASSERT_TRUE(progress().Save(false));
  // These two changes are never saved, so Load must drop both: the frontier returns from 0 to 2,
  // and the grade of stage 5 from 3 to 0.
  progress().nowStageIndex(0);
  progress().UpdateStageClearGrade(5, 3);
  progress().Load(false);
  EXPECT_EQ(progress().nowStageIndex(), 2);
  EXPECT_EQ(progress().GetStageClearGrade(1), 3);
  EXPECT_EQ(progress().GetStageClearGrade(2), 2);
  EXPECT_EQ(progress().GetStageClearGrade(5), 0);
  EXPECT_EQ(progress().Flower(), 1);
}

}  // namespace
