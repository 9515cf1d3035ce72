#include <gtest/gtest.h>

#include "WorldMapFixture.h"
#include "data/PUserManager.h"
#include "platform/World.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PLevelProgress.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupLevelClear.h"

namespace {

// A level's clear popup over the real progress store, in a level scene's popup layers.
class PWorldMapManagerLevelTest : public WorldMapFixture {
 protected:
  void SetUp() override {
    RegisterHudTemplates(engine().templates());
    engine().scenes().Register("Level",
                               [](platform::World& w) { BuildLevelHud(w.Create("UI Root (2D)")); });
    engine().scenes().LoadScene("Level");
    engine().scenes().ApplyPendingLoad();
    FreshProgress()._Init();
  }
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
  EXPECT_EQ(progress().Flower(), 1);
  ASSERT_TRUE(progress().Save(false));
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
