#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "platform/RigidBody.h"
#include "puzzle/PBlockItemDebris.h"
#include "puzzle/PLevelEffectsPooled.h"

namespace {

using E = PMapData::E_TYPE;
using E_STATE = PPlayManager::E_STATE;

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

// A zombie of one hit point next to the line that the swap of (0,2) and (1,2) makes.
constexpr std::string_view kZombieNextToTheLine =
    "3 4 5 3 4\n"
    "4 5 3 4 5\n"
    "1 2 1 1 5\n"
    "5 3 z 5 3\n"
    "4 5 3 4 5\n"
    "1 2 1 3 4\n"
    "3 1 4 5 3";

class PBlockHitZombieTest : public PBlockHitTest {
 protected:
  // Swaps the line in with the pooled effects and runs until the zombie has left its cell; the
  // zombie.
  PBlockItem& KillTheZombie() {
    PMapData map = Level(kZombieNextToTheLine);
    map.header.zomebieHP[0] = 1;
    map.header.missionType[0] = EMission::ZOMBIE1;
    map.header.missionCnt[0] = 2;
    Start(map);
    play().SetEffects(std::make_unique<PLevelEffectsPooled>());
    PBlockItem* zombie = Block(2, 3);
    EXPECT_NE(zombie, nullptr);
    Drag(0, 2, 1, 2);
    for (int frame = 0; frame < kFrameBudget && Block(2, 3) == zombie; ++frame) {
      Frames(1);
    }
    EXPECT_EQ(play().missionCount(0), 1);
    return *zombie;
  }
};

TEST_F(PBlockHitZombieTest, AKilledZombieFliesOffAsDebrisWhileItsCellRefillsThenGoesToThePool) {
  PBlockItem& zombie = KillTheZombie();
  ASSERT_TRUE(zombie.gameObject().activeInHierarchy()) << "it is still to be seen";
  EXPECT_EQ(zombie.slot(), nullptr);
  const double killed = engine().time().time();
  const float start = zombie.transform().position().y;
  Frames(10);
  EXPECT_GT(zombie.transform().position().y, start) << "thrown up first";
  EXPECT_TRUE(zombie.isEnabled()) << "its debris is flying";
  RunUntilIdle();
  EXPECT_TRUE(play().waitingForInput()) << "the level does not wait for the debris";
  EXPECT_NE(Block(2, 3), nullptr) << "its cell was refilled";
  EXPECT_TRUE(zombie.gameObject().activeInHierarchy());
  for (int frame = 0; frame < kFrameBudget && zombie.gameObject().activeInHierarchy(); ++frame) {
    Frames(1);
  }
  EXPECT_NEAR(engine().time().time() - killed, 2.0, 2.0 / 60) << "gone after its delete time";
  EXPECT_FALSE(zombie.isEnabled());
  EXPECT_TRUE(zombie.gameObject().GetComponent<platform::RigidBody>()->isKinematic());
  PBlockItem* again = Put(4, 0, E::ZOMBIE1, 0);
  ASSERT_EQ(again, &zombie) << "the pool hands the same block back";
  Frames(10);
  EXPECT_FALSE(again->isEnabled()) << "a new zombie does not fly";
  EXPECT_EQ(again->transform().localPosition(), (platform::Vec3{}));
}

TEST_F(PBlockHitZombieTest, ARestartSendsAFlyingZombieBackToThePoolAtOnce) {
  PBlockItem& zombie = KillTheZombie();
  ASSERT_TRUE(zombie.isEnabled());
  play().Reset();
  EXPECT_FALSE(zombie.isEnabled());
  EXPECT_NE(Block(2, 3), nullptr) << "the level's zombie is back in its cell";
  EXPECT_FALSE(Block(2, 3)->isEnabled());
}

}  // namespace
