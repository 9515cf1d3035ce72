#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"

namespace {

using E = PMapData::E_TYPE;

class PSeedCollectTest : public LevelFixture {};

// The board of kThree with the object at (1,1) and a second one of its kind at (2,1). The swap of
// (0,2) and (1,2) clears (1,2), (2,2) and (3,2): the first falls onto the mission target cell
// (1,2), the second onto (2,2), which is no target.
TEST_F(PSeedCollectTest, AnObjectFallingOntoItsTargetCellIsCollectedCountedAndReleasedOnce) {
  struct Case {
    E type;
    EMission mission;
    int countBefore;  // its spawn count with both on the board: seeds are not counted
  };
  const Case cases[] = {{E::SEED, EMission::SEED, 0}, {E::VACCINE, EMission::VACCINE, 2}};
  for (const Case& c : cases) {
    const std::string code = "#" + std::to_string(static_cast<int>(c.type));
    SCOPED_TRACE(code);
    PMapData map = Level("3 4 5 3 4\n4 " + code + " " + code +
                         " 4 5\n1 2 1 1 5\n5 3 4 5 3\n4 5 3 4 5\n1 2 1 3 4\n3 1 4 5 3");
    map.header.missionType[0] = c.mission;
    map.header.missionCnt[0] = 2;
    map.extSetting.counter[static_cast<std::size_t>(c.type)] = 3;
    PBoardFixture::AddMissionTarget(map, 1, 2);
    Start(map);
    ASSERT_EQ(Block(1, 1)->mapType(), c.type);
    ASSERT_EQ(board().spawnBudget().Count(c.type), c.countBefore);
    PBlockItem* above = Block(1, 0);

    Swap(0, 2, 1, 2);
    EXPECT_EQ(play().missionCount(0), 1) << "counted once";
    EXPECT_EQ(board().spawnBudget().Count(c.type), std::max(c.countBefore - 1, 0))
        << "its spawn count lowered once, not again when it went back to the pool";
    EXPECT_EQ(Block(1, 2), above) << "the target cell was refilled from above";
    ASSERT_NE(Block(2, 2), nullptr);
    EXPECT_EQ(Block(2, 2)->mapType(), c.type) << "the other one came to rest off any target";
  }
}

}  // namespace
