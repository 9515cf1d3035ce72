#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"

namespace {

class PBlockHitTest : public LevelFixture {};

// A near hit on each kind of block: what breaks and leaves its cell, what it counts, what stays.
TEST_F(PBlockHitTest, ANearHitBreaksWhatBreaksCountsItsMissionAndLeavesTheRest) {
  struct Case {
    const char* cell;
    EMission mission;  // NONE: nothing to count
    bool removed;
  };
  const Case cases[] = {
      {"i", EMission::ICE, true},     // ice breaks
      {"x", EMission::BOX, true},     // a box without hit points breaks
      {"v", EMission::VIRUS, true},   // a virus breaks
      {"r", EMission::NONE, false},   // a rock takes no hit
      {"1", EMission::NONE, false},   // a plain pet takes no near hit
      {"g", EMission::GRILL, false},  // a grill breaks only when its pet is matched
  };
  for (const Case& c : cases) {
    const std::string grid =
        std::string("3 4 5 3 4\n4 5 3 4 5\n1 2 ") + c.cell + " 1 5\n5 3 4 5 3\n4 5 3 4 5\n";
    PMapData map = Level(grid);
    const EMission counted = c.mission == EMission::NONE ? EMission::ICE : c.mission;
    map.header.missionType[0] = counted;
    map.header.missionCnt[0] = 5;
    Start(map);
    const int before = play().missionCount(0);
    board().FindSlot(2, 2)->DeleteItem(0, false, true);
    const bool counts = c.mission != EMission::NONE && c.removed;
    EXPECT_EQ(Block(2, 2) == nullptr, c.removed) << c.cell;
    EXPECT_EQ(before - play().missionCount(0), counts ? 1 : 0) << c.cell;
  }
}

}  // namespace
