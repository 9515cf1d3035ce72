#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"

namespace {

using E = PMapData::E_TYPE;
using E_STATE = PPlayManager::E_STATE;
using E_SPECIAL = PBlockItem::E_SPECIAL;

// A swap of (2,2) and (2,3) lines up colour 1 in row 2; the fall then lines up colour 2 there.
constexpr std::string_view kCascade =
    "4 5 3 4 5\n"
    "3 2 2 4 3\n"
    "2 1 5 1 4\n"
    "5 3 1 5 3\n"
    "4 4 3 3 5\n"
    "1 2 1 3 4\n"
    "3 1 4 5 3";

class PPlayManagerTest : public LevelFixture {};

TEST(PPlayManagerScore, AGroupScoresItsCellsItsSpecialAndTheSinglePrecisionComboPart) {
  struct Case {
    int n;
    E_SPECIAL special;
    int combo;
    int points;
  };
  const Case cases[] = {
      {3, E_SPECIAL::Normal, 0, 300},  {4, E_SPECIAL::Total, 1, 440},
      {4, E_SPECIAL::Total, 3, 521},   {4, E_SPECIAL::Horz, 0, 430},
      {5, E_SPECIAL::Unicorn, 0, 580}, {5, E_SPECIAL::Unicorn, 2, 680},
      {5, E_SPECIAL::Bomb, 0, 500},    {5, E_SPECIAL::XCross, 0, 550},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PPlayManager::GroupScore(c.n, c.special, c.combo), c.points)
        << c.n << " cells, special " << static_cast<int>(c.special) << ", combo " << c.combo;
  }
}

TEST_F(PPlayManagerTest, AThreeMatchScoresThreeHundredSpendsAMoveAndReturnsToIdle) {
  Start(Level(kThree));
  ASSERT_EQ(play().state(), E_STATE::Idle);
  EXPECT_EQ(play().moveLimit(), 20);
  EXPECT_EQ(Swap(0, 2, 1, 2), 0) << "a swap that simply matches is no combo";
  EXPECT_EQ(play().score(), 300);
  EXPECT_EQ(play().moveLimit(), 19);
  EXPECT_EQ(play().state(), E_STATE::Idle);
  EXPECT_EQ(Colour(0, 2), 2);
}

TEST_F(PPlayManagerTest, ASwapThatMatchesNothingSwapsBackAndSpendsNoMove) {
  Start(Level(kThree));
  PBlockItem* left = Block(0, 0);
  PBlockItem* right = Block(1, 0);
  Swap(0, 0, 1, 0);
  EXPECT_EQ(Block(0, 0), left);
  EXPECT_EQ(Block(1, 0), right);
  EXPECT_EQ(left->transform().localPosition(), (platform::Vec3{}));
  EXPECT_EQ(play().moveLimit(), 20);
  EXPECT_EQ(play().score(), 0);
  EXPECT_EQ(play().state(), E_STATE::Idle);
}

TEST_F(PPlayManagerTest, ADragTowardsAHoleOrOutsideTheBoardStartsNoSwap) {
  Start(Level(kThree));
  Drag(0, 0, -1, 0);
  Frames(2);
  EXPECT_TRUE(play().waitingForInput());
  EXPECT_EQ(play().state(), E_STATE::Idle);
}

TEST_F(PPlayManagerTest, ACascadeRaisesTheComboAndScoresEachGroupAtEveryCheckedCellOfIt) {
  Start(Level(kCascade));
  EXPECT_EQ(Swap(2, 2, 2, 3), 1);
  // 300 for the swap's group; the fallen group is found from each of its three checked cells
  // (two refilled, one that took a near hit): 3 x 300.
  EXPECT_EQ(play().score(), 1200);
  EXPECT_EQ(play().moveLimit(), 19);
  EXPECT_EQ(play().combo(), 0) << "back to 0 in Idle";
}

TEST_F(PPlayManagerTest, ALevelStartingWithAMatchResolvesItBeforeTheFirstIdleAsACombo) {
  PMapData map = Level("1 1 1 4\n2 3 4 5\n3 4 5 2\n1 2 1 1");
  Build(map);
  play().Init();
  EXPECT_EQ(RunUntilIdle(), 1);
  EXPECT_EQ(play().score(), 900) << "each of the three checked cells finds the group";
  EXPECT_EQ(play().moveLimit(), 20) << "no move was made";
}

TEST_F(PPlayManagerTest, CompletingTheMissionsWinsWithoutSpendingTheMove) {
  PMapData map = Level(kThree);
  map.header.missionType[0] = EMission::PET1;
  map.header.missionCnt[0] = 3;
  map.header.missionType[2] = EMission::NONE;
  map.limit = 1;
  Start(map);
  EXPECT_EQ(play().missionCount(0), 3);
  Drag(0, 2, 1, 2);
  for (int frame = 0; frame < kFrameBudget && play().state() != E_STATE::Success; ++frame) {
    Frames(1);
  }
  EXPECT_EQ(play().missionCount(0), 0);
  EXPECT_EQ(play().state(), E_STATE::Success);
  EXPECT_EQ(play().moveLimit(), 1) << "the move left goes to the bonus phase";
  RunUntilIdle();
  EXPECT_TRUE(play().success());
  EXPECT_TRUE(play().IsLevelOver());
}

TEST_F(PPlayManagerTest, TheLastMoveWithoutTheMissionsFails) {
  PMapData map = Level(kThree);
  map.header.missionType[0] = EMission::PET4;
  map.header.missionCnt[0] = 5;
  map.limit = 1;
  Start(map);
  Swap(0, 2, 1, 2);
  EXPECT_FALSE(play().success());
  // Without a progress store the stage counts as an early one: free moves, and play goes on.
  EXPECT_EQ(play().moveLimit(), 5);
  EXPECT_TRUE(play().waitingForInput());
}

TEST_F(PPlayManagerTest, ANearHitBreaksIceAndCountsTheIceMission) {
  PMapData map = Level(
      "3 4 5 3 4\n"
      "4 5 i 4 5\n"
      "1 2 1 1 5\n"
      "5 3 4 5 3\n"
      "4 5 3 4 5\n"
      "1 2 1 3 4\n"
      "3 1 4 5 3");
  map.header.missionType[1] = EMission::ICE;
  map.header.missionCnt[1] = 2;
  Start(map);
  Swap(0, 2, 1, 2);
  EXPECT_EQ(play().missionCount(1), 1);
  for (int y = 0; y < 3; ++y) {
    const PBlockItem* block = Block(2, y);
    EXPECT_TRUE(block == nullptr || !block->isIce()) << "row " << y;
  }
}

TEST_F(PPlayManagerTest, ATwoStepBoxTakesOneStepPerDeleteStep) {
  PMapData map = Level(
      "3 4 5 3 4\n"
      "4 X 3 4 5\n"
      "1 2 1 1 5\n"
      "5 3 4 5 3\n"
      "4 5 3 4 5\n"
      "1 2 1 3 4\n"
      "3 1 4 5 3");
  map.header.missionType[0] = EMission::BOX2;
  map.header.missionCnt[0] = 1;
  Start(map);
  Swap(0, 2, 1, 2);
  ASSERT_NE(Block(1, 1), nullptr);
  EXPECT_TRUE(Block(1, 1)->isBox());
  EXPECT_EQ(Block(1, 1)->hp(), 0) << "the first step is gone";
  EXPECT_EQ(play().missionCount(0), 1);
}

// Effects that never land on their own, so that a restart finds them in flight.
class HeldEffects : public PLevelEffects {
 public:
  explicit HeldEffects(int& cancelled) : m_cancelled(cancelled) {}
  void Score(PBlockSlot&, int) override {}
  void Effect(std::string_view, PBlockSlot&) override {}
  void Debris(std::string_view, PBlockSlot&, float) override {}
  void ZombieDebris(PBlockItem&) override {}
  bool Arrow(PBlockSlot&, PBlockSlot&) override { return true; }
  platform::GameObject* BonusConvert(PBlockSlot&, PMapData::E_TYPE) override { return nullptr; }
  void SweepBolt(PBlockSlot&, PBlockSlot&, bool, PFXLand) override {}
  void ChangeBolt(PBlockSlot&, PBlockSlot&, bool, int) override {}
  void CancelAll() override { ++m_cancelled; }

 private:
  int& m_cancelled;
};

TEST_F(PPlayManagerTest, ARestartInTheMiddleOfACascadeLeavesNoRoutineEffectOrCount) {
  int cancelled = 0;
  Start(Level(kCascade));
  play().SetEffects(std::make_unique<HeldEffects>(cancelled));
  Drag(2, 2, 2, 3);
  for (int frame = 0; frame < kFrameBudget && play().state() != E_STATE::BlockDelete; ++frame) {
    Frames(1);
  }
  ASSERT_EQ(play().state(), E_STATE::BlockDelete);
  board().FindSlot(0, 0)->wait = 2;
  play().AddArrowPet(board().FindSlot(4, 4));
  const int before = cancelled;
  play().Reset();
  EXPECT_EQ(cancelled, before + 1 + 1) << "the release of the reset and the one of Init";
  EXPECT_FALSE(board().IsSlotWait());
  EXPECT_TRUE(play().listSlotArrow().empty());
  EXPECT_EQ(play().state(), E_STATE::Start);
  EXPECT_EQ(play().score(), 0);
  RunUntilIdle();
  EXPECT_EQ(play().score(), 0) << "the old cascade did not go on";
  EXPECT_EQ(play().moveLimit(), 20);
  EXPECT_EQ(Colour(2, 2), 5) << "the board is the level's again";
  EXPECT_EQ(Swap(2, 2, 2, 3), 1);
  EXPECT_EQ(play().score(), 1200);
}

TEST_F(PPlayManagerTest, InputIsRefusedOutsideTheWaitForInput) {
  Start(Level(kThree));
  play().state(E_STATE::BlockCheck);
  PBlockItem& block = *Block(0, 2);
  play().OnPressItem(block, true);
  play().OnDragItem(block, {70, 0});
  EXPECT_EQ(play().state(), E_STATE::BlockCheck);
}

TEST_F(PPlayManagerTest, AWriteFromAnEndedRunIsDropped) {
  Start(Level(kThree));
  const int run = play().runID();
  play().Reset();
  play().WriteState(E_STATE::Success, run);
  EXPECT_EQ(play().state(), E_STATE::Start);
}

}  // namespace
