#include <gtest/gtest.h>

#include "PQuestProgress.h"
#include "puzzle/LevelFixture.h"
#include "puzzle/PMapData.h"

namespace {

// A shipped stage played by the play manager, with the quests of the shipped table open: every
// plain pet of a colour that the level removes counts for the pet quest of that colour, exactly as
// it counts for the level's mission of that colour.
class PQuestPlayTest : public LevelFixture {};

TEST_F(PQuestPlayTest, ThePetsALevelRemovesAdvanceThePetQuestsOfTheirColours) {
  PMapData map;
  ASSERT_TRUE(map.Load("Map/1"));
  ASSERT_EQ(map.header.missionType[0], EMission::PET2);
  ASSERT_EQ(map.header.missionType[1], EMission::PET3);
  StandAtStage(10);  // the quests of orange (level 3) and yellow (level 4) pets are open
  Start(map);
  for (int swap = 0; swap < 3 && play().missionCount(0) > 0 && play().missionCount(1) > 0 &&
                     !play().IsLevelOver();
       ++swap) {
    DragAHint();
    RunUntilIdle();
  }
  const int orange = map.header.missionCnt[0] - play().missionCount(0);
  const int yellow = map.header.missionCnt[1] - play().missionCount(1);
  EXPECT_GT(orange + yellow, 0) << "the level removed pets of its missions";
  EXPECT_EQ(QuestProgress("Pet", "2"), orange);
  EXPECT_EQ(QuestProgress("Pet", "3"), yellow);
  EXPECT_EQ(QuestProgress("Level", "Flower"), 0) << "no stage was cleared";
}

}  // namespace
