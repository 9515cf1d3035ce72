/*
 * Tests how the board refills empty cells and how it limits the special blocks it makes. The
 * gravity tests build a small board from text, empty some cells and then either run single
 * updates, which hand blocks from slot to slot, or settle the board, which also plays the falls
 * out. Expected blocks are remembered by pointer before the update, since it moves them to other
 * cells. The remaining tests follow the spawn budget, first through a board that creates and frees
 * blocks, then alone on a bare map with the made counts passed in.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "platform/DebugLog.h"
#include "platform/RandomSource.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PSpawnBudget.h"
#include "tools/LevelFileWriter.h"

namespace {

using E = PMapData::E_TYPE;

class PBoardGravityTest : public BoardFixture {
 protected:
  // Runs one update and plays no frames, so a test can look at the slots before anything has
  // visibly moved. The seed test uses the result as its signal to go on.
  bool Step(PSlotList& changed) { return board().UpdateSlotMovingItem(changed); }
};

TEST_F(PBoardGravityTest, AGapPullsTheWholeColumnDownInOneStepAndThePetMakerDropsANewBlock) {
  Build("1 2 3\n4 5 6\n1 2 3");
  PBlockItem* top = Block(1, 0);
  PBlockItem* middle = Block(1, 1);
  Clear(1, 2);
  PSlotList changed;
  // The update changes which slot owns each block at once: (1, 1) goes to (1, 2), (1, 0) goes to
  // (1, 1) and a new block enters (1, 0). The game objects catch up in later frames, which is why
  // the parent checked below is still the old slot.
  EXPECT_TRUE(Step(changed));
  EXPECT_EQ(Block(1, 2), middle);
  EXPECT_EQ(Block(1, 1), top);
  PBlockItem* fresh = Block(1, 0);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, top);
  EXPECT_EQ(fresh->transform().localPosition(), (platform::Vec3{0, 70, 0}))
      << "one cell above the pet maker";
  EXPECT_EQ(changed.size(), 3u);
  EXPECT_TRUE(PSlotListHas(changed, board().FindSlot(1, 2)));
  EXPECT_EQ(middle->gameObject().parent(), &board().FindSlot(1, 1)->gameObject())
      << "it still hangs under the slot it left";

  // A positive result means that the board came to rest; the warp loop test below gets -1 for a
  // board that never does.
  EXPECT_GT(Settle(changed), 0);
  EXPECT_EQ(middle->gameObject().parent(), &board().FindSlot(1, 2)->gameObject());
  EXPECT_EQ(middle->transform().localPosition(), (platform::Vec3{}));
  EXPECT_FALSE(middle->moveState) << "its arrival was played";
  EXPECT_EQ(middle->speed, 500);
  EXPECT_EQ(changed.size(), 3u) << "each cell once";
}

TEST_F(PBoardGravityTest, ACellBelowAHoleIsFilledFromTheUpLeftThenFromTheUpRightThroughOpenEdges) {
  // The cell (1, 2) below the hole (1, 1), fed from (0, 1) or (2, 1); a wall on an edge the
  // slide would cross keeps that block where it is.
  struct Case {
    // A bar after a cell is a wall on its right edge and an underscore is a wall on its bottom
    // edge. In "4| . 6" the 4 cannot leave sideways, so the 6 slides in; in ". .| 6" the wall
    // beside the hole stops the 6 and there is no block on the left.
    const char* middleRow;
    int fromX;  // -1: the cell stays empty
  };
  const Case cases[] = {
      {"4 . 6", 0},   {"4| . 6", 2},   {"4_ . 6", 2},   {". . 6", 2},    {". .| 6", -1},
      {". . 6_", -1}, {"4_ . 6_", -1}, {"4_ .| 6", -1}, {"4| . 6_", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.middleRow);
    Build(std::string("1 2 3\n") + c.middleRow + "\n1 2 3");
    // Taken before the update, as the block changes cells in it. The null for -1 lets the same
    // comparison check that the cell stayed empty.
    PBlockItem* source = c.fromX >= 0 ? Block(c.fromX, 1) : nullptr;
    Clear(1, 2);
    PSlotList changed;
    Step(changed);
    EXPECT_EQ(Block(1, 2), source);
  }
}

TEST_F(PBoardGravityTest, SlotsPullBottomRowFirstAndRightToLeftSoTheLowerRightCellWins) {
  // Two empty cells that want the same block: the one with the higher index takes it.
  PMapData straight = PBoardFixture::Build("1 2 3\n4 5 6\n1 2 3", {5, "000"});
  PBoardFixture::AddWarp(straight, 0, 1, 2, 2);  // (0, 1) feeds (0, 2) below it and the exit
  Build(straight);
  PBlockItem* entrance = Block(0, 1);
  Clear(0, 2);
  Clear(2, 2);
  PSlotList changed;
  // Slots are indexed row by row, so on this board (2, 2) is 2 + 2 * 3 = 8 and (0, 2) is 6. Going
  // down from the highest index, the exit is served first and finds the entrance's block still
  // there.
  Step(changed);
  EXPECT_EQ(Block(2, 2), entrance) << "the straight pass reaches the exit first";
  EXPECT_EQ(Block(0, 2), nullptr) << "it waits for the block moving down into (0, 1)";

  // (1, 1) lies up-right of (0, 2) and up-left of (2, 2), both below holes.
  Build("1 2 3\n. 5 .\n1 2 3", {5, "000"});
  PBlockItem* shared = Block(1, 1);
  Clear(0, 2);
  Clear(2, 2);
  Step(changed);
  EXPECT_EQ(Block(2, 2), shared) << "the diagonal pass reaches (2, 2) first";
  EXPECT_EQ(Block(0, 2), nullptr);
}

TEST_F(PBoardGravityTest, NoDiagonalPullWhileABlockFallsDownTheCellsOwnColumn) {
  // This is the board of the first wall case above, where the 4 slides into (1, 2). The one
  // difference is that (1, 0) is emptied too, so a new block is falling in that column.
  Build("1 2 3\n4 . 6\n1 2 3");
  Clear(1, 0);
  Clear(1, 2);
  PSlotList changed;
  Step(changed);
  ASSERT_TRUE(Block(1, 0)->isMoving()) << "the pet maker dropped a block";
  EXPECT_EQ(Block(1, 2), nullptr);
}

TEST_F(PBoardGravityTest, AWarpExitTakesItsEntrancesBlockWhateverLiesAboveIt) {
  // The wall under (2, 0) closes the way down into (2, 1), so the exit can be filled through the
  // warp alone.
  PMapData map = PBoardFixture::Build("1 2 3_\n4 5 6\n1 2 3", {5, "000"});
  PBoardFixture::AddWarp(map, 0, 2, 2, 1);
  Build(map);
  PBlockItem* entering = Block(0, 2);
  PBlockItem* above = Block(2, 0);
  PBlockItem* entranceAbove = Block(0, 1);
  Clear(2, 1);
  PSlotList changed;
  Step(changed);
  EXPECT_EQ(Block(2, 1), entering);
  EXPECT_EQ(Block(2, 0), above);
  EXPECT_TRUE(entering->warp);
  EXPECT_EQ(Block(0, 2), entranceAbove) << "the entrance column follows";
  // One frame is enough to hang the block under the exit. Its height must then be strictly between
  // 70, where the drop starts, and 0, where it rests.
  Frames(1);
  EXPECT_EQ(entering->gameObject().parent(), &board().FindSlot(2, 1)->gameObject());
  EXPECT_LT(entering->transform().localPosition().y, 70) << "it drops in from one cell above";
  EXPECT_GT(entering->transform().localPosition().y, 0);
  EXPECT_GT(Settle(changed), 0);
  EXPECT_EQ(entering->transform().localPosition(), (platform::Vec3{}));
}

// A warp whose exit (1, 0) lies above its entrance (0, 2): the exit feeds (1, 1) below it, and
// (1, 1) feeds the entrance diagonally, as the entrance has holes above it.
PMapData DiagonalWarpLoop() {
  PMapData map = PBoardFixture::Build(". 1 2\n. 3 4\n1 2 3", {5, "000"});
  PBoardFixture::AddWarp(map, 0, 2, 1, 0);
  return map;
}

TEST_F(PBoardGravityTest, AWarpFedBackByADiagonalSlideNeverSettlesSoItsLevelIsRefused) {
  Build(DiagonalWarpLoop());
  // The loop has three cells. Emptying one leaves two blocks and a gap for them to chase.
  Clear(1, 1);
  EXPECT_EQ(Settle(), -1) << "two blocks go round three cells for ever";

  PMapData map;
  platform::DebugLogCapture log;
  // The same map goes through the loader as text. It must be refused there, with the cells of the
  // loop named in the log, so that such a level never reaches play.
  EXPECT_FALSE(map.LoadText("Map/loop", LevelFileWriter::WriteText(DiagonalWarpLoop())));
  EXPECT_TRUE(log.Contains("the refill chain through (1, 0), (1, 1), (0, 2) loops"))
      << (log.lines().empty() ? "" : log.lines()[0]);
}

TEST_F(PBoardGravityTest, ASeedThatComesToRestOnAMissionTargetIsCollectedAndItsCellChecked) {
  PMapData map = PBoardFixture::Build("#26 #26\n3 4", {5, "00"});
  PBoardFixture::AddMissionTarget(map, 0, 1);
  Build(map);
  const PBlockItem* elsewhere = Block(1, 0);
  Clear(0, 1);
  Clear(1, 1);
  PSlotList changed;
  // The frame limit turns a board that never comes to rest into a failed check instead of a test
  // that hangs.
  for (int frame = 0; frame < 300 && Step(changed); ++frame) {
    Frames(1);
  }
  EXPECT_EQ(Block(0, 0), nullptr);
  EXPECT_EQ(Block(0, 1), nullptr) << "the seed on the target is collected";
  EXPECT_TRUE(PSlotListHas(changed, board().FindSlot(0, 1)));
  EXPECT_EQ(Block(1, 1), elsewhere) << "a seed beside the target stays where it rests";
}

TEST_F(PBoardGravityTest, TheLevelsSpecialPetsEnterTheBudgetWithTheirCaps) {
  PMapData map = PBoardFixture::Build("1 2\n3 4");
  map.header.isSpecialPet[1] = true;
  map.header.specialPetCnt[1] = 3;
  map.extSetting.counter[static_cast<int>(E::CARROT)] = 2;
  Build(map);
  EXPECT_TRUE(board().spawnBudget().Has(E::SPET2));
  EXPECT_TRUE(board().spawnBudget().Has(E::CARROT));
  // This call gives how many more may be made, not how many exist: the full cap of 3 while none is
  // on the board. For the carrot below it is 2 - 1 = 1 once one is placed.
  EXPECT_EQ(board().GetSpecialPetCout(E::SPET2), 3);
  Put(0, 0, E::CARROT, 0);
  EXPECT_EQ(board().GetSpecialPetCout(E::CARROT), 1);
  Clear(0, 0);
  EXPECT_EQ(board().GetSpecialPetCout(E::CARROT), 2) << "its return to the pool lowers the count";
  Build(PBoardFixture::Build("1 2\n3 4"));
  EXPECT_TRUE(board().spawnBudget().empty()) << "a new level starts with an empty budget";
}

TEST_F(PBoardGravityTest, ACollectedSeedLowersItsCountOnceOnly) {
  PMapData map = PBoardFixture::Build("1 2\n3 4");
  map.extSetting.counter[static_cast<int>(E::SEED_BOTTLE)] = 2;
  Build(map);
  Put(0, 0, E::SEED_BOTTLE, 0);
  // The second bottle makes a double release visible. With one bottle the count would stop at 0
  // either way; with two, a wrong second release would give 0 instead of 1.
  Put(1, 0, E::SEED_BOTTLE, 0);
  EXPECT_EQ(board().spawnBudget().Count(E::SEED_BOTTLE), 2);
  Block(0, 0)->ReleaseSpawnCount();
  Clear(0, 0);
  EXPECT_EQ(board().spawnBudget().Count(E::SEED_BOTTLE), 1);
}

// The board's budget reads what the level in play has made so far from the play manager.
TEST_F(PBoardGravityTest, TheBoardStopsMakingBottlesOnceTheLevelHasMadeWhatItsMissionAsks) {
  struct Case {
    EMission mission;
    int PPlayManager::*made;
  };
  const Case cases[] = {{EMission::SEED, &PPlayManager::seedCount},
                        {EMission::VIRUS, &PPlayManager::virusCount}};
  for (const Case& c : cases) {
    PMapData map = PBoardFixture::Build("1 2\n3 4");
    map.extSetting.counter[static_cast<int>(E::SEED_BOTTLE)] = 2;
    map.header.missionType[1] = c.mission;
    map.header.missionCnt[1] = 3;
    Build(map);
    PPlayManager& play = PPlayManager::Inst();
    // Both counters are set after the build, so that just the one this case names can end the
    // making of bottles.
    play.seedCount = 0;
    play.virusCount = 0;
    play.*c.made = 2;
    // With 2 of 3 made the answer is still the whole cap of 2, not the 1 that is missing. The
    // mission switches the allowance off when it is reached and does not shrink it before.
    EXPECT_EQ(board().GetSpecialPetCout(E::SEED_BOTTLE), 2) << static_cast<int>(c.mission);
    play.*c.made = 3;
    EXPECT_EQ(board().GetSpecialPetCout(E::SEED_BOTTLE), 0) << static_cast<int>(c.mission);
  }
}

struct BudgetCase {
  const char* name;
  EMission mission;
  int missionCount;
  // The virus count comes first and the seed count second, so {0, 5} means five seeds and {3, 0}
  // three viruses.
  PSpawnBudget::MadeCounts made;
  int onBoard;
  int expectedAllowance;
};

// Takes the budget without a board. For "seed mission not made" 5 of 6 seeds exist, so the cap
// applies: 2 - 1 on the board = 1. With 6 of 6 the answer is 0 although the board holds none.
TEST(PSpawnBudgetTest, TheAllowanceIsTheCapLessTheBlocksOnTheBoardUntilTheMissionIsMade) {
  const BudgetCase cases[] = {
      {"no mission", EMission::NONE, 0, {}, 0, 2},
      {"at its cap", EMission::NONE, 0, {}, 2, 0},
      {"seed mission not made", EMission::SEED, 6, {0, 5}, 1, 1},
      {"seed mission made", EMission::SEED, 6, {0, 6}, 0, 0},
      {"virus mission made", EMission::VIRUS, 3, {3, 0}, 0, 0},
  };
  for (const BudgetCase& c : cases) {
    PMapData map;
    map.petCount = 5;
    map.extSetting.counter[static_cast<int>(E::SEED_BOTTLE)] = 2;
    map.header.missionType[1] = c.mission;
    map.header.missionCnt[1] = c.missionCount;
    PSpawnBudget budget;
    budget.Enter(E::SEED_BOTTLE);
    for (int i = 0; i < c.onBoard; ++i) {
      budget.AddSpecialPetCount(E::SEED_BOTTLE);
    }
    EXPECT_EQ(budget.GetSpecialPetCout(E::SEED_BOTTLE, map, c.made), c.expectedAllowance) << c.name;
  }
}

TEST(PSpawnBudgetTest, AnAllowedTypeIsDrawnWithWeightOneBesidePlainPetsOfWeightPetCount) {
  PMapData map;
  map.petCount = 5;
  map.extSetting.counter[static_cast<int>(E::SEED_BOTTLE)] = 2;
  PSpawnBudget budget;
  budget.Enter(E::SEED_BOTTLE);
  platform::RandomSource random(7);
  int bottles = 0;
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) {
    // A draw only names a type and leaves the count alone, so the cap of 2 does not end the
    // bottles here. The count rises through the separate add calls below.
    bottles += budget.GetCreatePetType(map, {}, random) == E::SEED_BOTTLE ? 1 : 0;
  }
  // Weight 1 beside weight 5 gives one draw in six, about 1000 of 6000. The fixed seed makes the
  // run repeatable, and the margin is about four standard deviations.
  EXPECT_NEAR(bottles, kDraws / 6, 120);
  budget.AddSpecialPetCount(E::SEED_BOTTLE);
  budget.AddSpecialPetCount(E::SEED_BOTTLE);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(budget.GetCreatePetType(map, {}, random), E::BLOCK) << "two are on the board";
  }
  budget.Enter(E::SEED_BOTTLE);
  EXPECT_EQ(budget.Count(E::SEED_BOTTLE), 0) << "entering again starts from 0";
  budget.RemoveSpecialPetCount(E::SEED_BOTTLE);
  EXPECT_EQ(budget.Count(E::SEED_BOTTLE), 0) << "never below 0";
}

}  // namespace
