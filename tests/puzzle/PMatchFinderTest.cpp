/*
 * Checks how the board finds groups of equal pets, which special a group earns, which swaps it
 * allows, which hints it offers and what a shuffle may move. A test draws a small board as text,
 * one row per line, with x running right and y running down from the top left cell. It then
 * changes single cells with Put or ChangeItem and asks the board. Searches add their slots to one
 * shared list that outlives the call, so a test either clears it between boards or relies on what
 * an earlier search left there. The hint and shuffle tests build on the same fixture and draw
 * their boards the same way.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

using E = PMapData::E_TYPE;
using Special = PBlockItem::E_SPECIAL;

class PMatchFinderTest : public BoardFixture {
 protected:
  // The result of one search. The two numbers differ where lines cross: count adds up the lengths
  // of the lines, so the shared cell is counted twice, while cells is the number of slots in the
  // list.
  struct Found {
    Special special;
    int count;
    std::size_t cells;
  };
  // The count starts at 0 for each call but m_list is not cleared, so cells also includes what
  // earlier searches put there.
  Found Search(int x, int y) {
    int count = 0;
    const Special special = board().SearchSameItem(x, y, m_list, count);
    return {special, count, m_list.size()};
  }
  PBlockManager& Grid(std::string_view grid) { return Build(grid, {6, ""}); }

  // Kept between searches within a test. After a new board is built it still holds the slots of
  // the old one until the test clears it.
  PSlotList m_list;
};

// A board, the cell the search starts from and the result expected from there.
struct LineCase {
  const char* grid;
  int x;
  int y;
  Special special;
  int count;
  std::size_t cells;
};

// Four in a row give Vert and four in a column give Horz. A line of five gives Unicorn even where
// another line crosses it, and shorter crossing lines give Bomb. Without any line the special is
// Total, which stands for no match here, and the count is 0.
TEST_F(PMatchFinderTest, LinesAndShapesMakeTheirSpecials) {
  // For the L of three and three, count is 3 + 3 = 6 but the corner is one slot, so cells is 5. In
  // the same way arms of five and three give 8 and 7, and arms of four and three give 7 and 6. The
  // start at (0, 4) lies at the foot of the long arm, whose own row has no line, so the search has
  // to find the other arm through the corner.
  const LineCase cases[] = {
      {"1 1 1 2 3\n2 3 4 5 6", 0, 0, Special::Normal, 3, 3},
      {"1 1 1 1 3\n2 3 4 5 6", 1, 0, Special::Vert, 4, 4},
      {"1 1 1 1 1\n2 3 4 5 6", 4, 0, Special::Unicorn, 5, 5},
      {"1 2\n1 3\n1 4\n1 5\n2 6", 0, 0, Special::Horz, 4, 4},
      {"1 2\n1 3\n1 4\n1 5\n1 6", 0, 2, Special::Unicorn, 5, 5},
      {"1 1 1\n1 2 3\n1 4 5", 0, 0, Special::Bomb, 6, 5},  // L of three and three
      {"1 1 1\n2 1 3\n4 1 5", 1, 0, Special::Bomb, 6, 5},  // T
      {"2 1 3\n1 1 1\n4 1 5", 1, 1, Special::Bomb, 6, 5},  // crossing
      {"1 1 1 1 1\n1 2 3 4 5\n1 6 2 3 4", 0, 0, Special::Unicorn, 8, 7},
      // An L and a T whose vertical arm is five long, checked from either arm.
      {"1 1 1\n1 2 3\n1 4 5\n1 2 3\n1 4 5", 0, 0, Special::Unicorn, 8, 7},
      {"1 1 1\n1 2 3\n1 4 5\n1 2 3\n1 4 5", 0, 4, Special::Unicorn, 8, 7},
      {"1 1 1\n2 1 3\n4 1 5\n2 1 3\n4 1 5", 1, 0, Special::Unicorn, 8, 7},
      {"1 1 1 1\n2 3 1 4\n4 5 1 6", 2, 2, Special::Bomb, 7, 6},  // an arm of four
      {"1 1 2 3\n4 5 6 2", 0, 0, Special::Total, 0, 0},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.grid);
    Grid(c.grid);
    // Without this the slots of the previous case would be added to the expected number of cells.
    m_list.clear();
    const Found found = Search(c.x, c.y);
    EXPECT_EQ(found.special, c.special);
    EXPECT_EQ(found.count, c.count);
    EXPECT_EQ(found.cells, c.cells);
  }
}

TEST_F(PMatchFinderTest, TheStrictCountLeavesRolePetsAndGrilledPetsOutOfTheSpecial) {
  Grid("1 1 1 2\n3 4 5 6");
  // The candy carries colour 1 and stands beside three pets of colour 1. The line is four cells
  // long, but just three of them count towards the special, so the result is Normal where four
  // plain pets would give Vert.
  Put(3, 0, E::CANDY, 1);
  Found found = Search(0, 0);
  EXPECT_EQ(found.cells, 4u) << "the candy is removed with the line";
  EXPECT_EQ(found.special, Special::Normal) << "but makes no rocket";

  Grid("1 1 1 2\n3 4 5 6");
  Put(3, 0, E::GRILL, 1);
  m_list.clear();
  found = Search(0, 0);
  EXPECT_EQ(found.cells, 4u) << "a grilled pet matches";
  EXPECT_EQ(found.special, Special::Normal);
}

// The second search starts at the other end of the same line and gets the list the first one
// filled. The list stays at 4 slots, and Total keeps one group from making two specials.
TEST_F(PMatchFinderTest, AGroupFoundAgainFromASecondCellAddsNothingAndMakesNoSpecial) {
  Grid("1 1 1 1\n2 3 4 5");
  EXPECT_EQ(Search(0, 0).special, Special::Vert);
  const Found second = Search(3, 0);
  EXPECT_EQ(second.special, Special::Total);
  EXPECT_EQ(second.cells, 4u);
}

TEST_F(PMatchFinderTest, AGroupOverWaterLeavesACopyOfItselfForTheWater) {
  Grid("1 1 w\n2 3 4");
  board().ChangeItem(Block(2, 0), E::WATER, 1);
  Search(0, 0);
  EXPECT_EQ(board().listWaterGroup().size(), 3u);
}

TEST_F(PMatchFinderTest, ZombiesAndObstaclesNeverLineUpWithPets) {
  Grid("1 1 1 2\n3 4 5 6");
  Put(0, 0, E::ZOMBIE2, 0);
  // Makes sure the test can fail: if the search compared values alone, the zombie and the two pets
  // beside it would form a line of three.
  ASSERT_EQ(Block(0, 0)->value, 1) << "its attack kind reads like colour 1";
  // With the zombie left out, just two pets of colour 1 remain in the row, which is one too few.
  EXPECT_EQ(Search(1, 0).special, Special::Total);
  EXPECT_EQ(Search(0, 0).count, 0);
  Put(0, 0, E::CARROT, 0);
  EXPECT_EQ(Search(1, 0).cells, 0u);
}

// The mark after the second cell puts a wall between x 1 and x 2. Walls stop swaps, as the swap
// test shows, but matching looks past them.
TEST_F(PMatchFinderTest, AWallBetweenTwoCellsDoesNotBreakALine) {
  Grid("1 1| 1 2\n3 4 5 6");
  EXPECT_EQ(Search(0, 0).cells, 3u);
}

TEST_F(PMatchFinderTest, SwapsNeedTwoSwappableBlocksAndOpenEdges) {
  Grid("1 2| 3 4\n5 6 1 2\n3_ 4 5 6");
  EXPECT_EQ(board().GetEnableSwapItem(0, 0, 1, 0), board().FindSlot(1, 0));
  EXPECT_EQ(board().GetEnableSwapItem(1, 0, 2, 0), nullptr) << "a wall between them";
  EXPECT_EQ(board().GetEnableSwapItem(2, 0, 1, 0), nullptr) << "from the other side too";
  EXPECT_EQ(board().GetEnableSwapItem(0, 2, 0, 3), nullptr) << "off the board";
  // A cell asked about itself gives its own slot when its block may be swapped, so the call also
  // serves to test a single cell.
  EXPECT_EQ(board().GetEnableSwapItem(1, 1, 1, 1), board().FindSlot(1, 1));
  // Each Put replaces the blocker before it at (1, 1), and the swap is asked for from the pet on
  // its left. The refusal therefore comes from the target block, not from the one that is dragged.
  for (E blocker : {E::VIRUS, E::ZOMBIE1, E::ROCK, E::BOX, E::ICE, E::WATER_BOTTLE, E::GRILL}) {
    Put(1, 1, blocker, 1);
    EXPECT_EQ(board().GetEnableSwapItem(0, 1, 1, 1), nullptr) << static_cast<int>(blocker);
  }
  Put(1, 1, E::CARROT, 0);
  EXPECT_NE(board().GetEnableSwapItem(0, 1, 1, 1), nullptr) << "a carrot may be swapped";
}

class PHintTest : public PMatchFinderTest {
 protected:
  // Asks the board for its hints anew and looks for one with just these slots in just this order.
  // For a pattern hint the two cells already in line come first and the cell whose pet has to move
  // in comes last.
  bool HasHint(std::initializer_list<std::pair<int, int>> cells) {
    for (const auto& hint : board().SearchHint()) {
      // Also keeps the index below from running past the end of a shorter hint.
      if (hint.size() != cells.size()) {
        continue;
      }
      bool same = true;
      std::size_t i = 0;
      for (const auto& [x, y] : cells) {
        same = same && hint[i++] == board().FindSlot(x, y);
      }
      if (same) {
        return true;
      }
    }
    return false;
  }
  // Five colours laid out so that no three cells in a row or column hold two equal colours.
  static constexpr const char* kNoMove = "1 2 3 4 5\n3 4 5 1 2\n5 1 2 3 4\n2 3 4 5 1\n4 5 1 2 3";
};

// In the first board, row 1 reads 1 1 2 and the third 1 lies at (2, 0), right above the 2, so
// swapping those two completes the row. In the second, the gap is in the middle of 1 2 1 and the
// missing 1 comes from (1, 2) below.
TEST_F(PHintTest, APairWithTheOddCellsNeighbourOfTheirColourIsAHint) {
  Grid("6 6 1 6\n1 1 2 6\n6 6 3 6");
  EXPECT_TRUE(HasHint({{0, 1}, {1, 1}, {2, 0}})) << "A A B with an A above B";
  Grid("6 6 6 6\n1 2 1 6\n6 1 3 6");
  EXPECT_TRUE(HasHint({{0, 1}, {2, 1}, {1, 2}})) << "A B A with an A below B";
}

TEST_F(PHintTest, AWallOnTheOddCellsEdgeHidesTheHint) {
  Grid("1 2 3 4 5\n3 4 5 1 2\n5 1 2_ 3 4\n1 1 2 5 1\n4 5 1 2 3");
  EXPECT_FALSE(HasHint({{0, 3}, {1, 3}, {2, 2}}));
}

TEST_F(PHintTest, WithoutAPatternNeighbouringSpecialsAndUnicornsAreTheHints) {
  Grid(kNoMove);
  EXPECT_TRUE(board().SearchHint().empty());
  // The values 1 and 2 are the colours the layout already has in these two cells, so the change
  // adds specials without creating a colour pattern.
  board().ChangeItem(Block(0, 0), E::Special_Horz, 1);
  board().ChangeItem(Block(1, 0), E::Special_Vert, 2);
  const auto& hints = board().SearchHint();
  // The one pair is reported twice, once starting from each of its two cells.
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_TRUE(HasHint({{0, 0}, {1, 0}}));
  EXPECT_TRUE(HasHint({{1, 0}, {0, 0}}));

  Grid(kNoMove);
  board().ChangeItem(Block(2, 2), E::Special_Unicorn, 0);
  EXPECT_TRUE(HasHint({{2, 2}, {1, 2}})) << "a unicorn and any swappable neighbour";
}

TEST_F(PHintTest, ShowingAHintPlaysTheHintMotionUntilItStops) {
  Grid("6 6 1 6\n1 1 2 6\n6 6 3 6");
  // Held by value, so the test keeps its own list of slots while the board shows and stops the
  // hint.
  const auto hints = board().SearchHint();
  ASSERT_FALSE(hints.empty());
  board().ShowHint(hints[0]);
  Frames(1);
  EXPECT_TRUE(hints[0][0]->item()->animator()->IsInState("Hint"));
  board().StopHint();
  Frames(1);
  EXPECT_FALSE(hints[0][0]->item()->animator()->IsInState("Hint"));
}

TEST_F(PHintTest, AShuffleNeedsATenthOfTheSlotsToHoldPlainPets) {
  // 40 slots: 9 holes, rocks everywhere else but for the pets.
  const char* grid =
      ". . . . . . .\n. . r r r r r\nr r r r r r r\nr r r r r r r\nr r r r r r r\n"
      "r r r r r r r\nr r r 1 2 3 %";
  std::string three(grid);
  // The last cell is a rock in one board and a pet in the other. Four pets in 40 slots are exactly
  // a tenth, which is enough; the 9 holes are not slots and do not count.
  three.replace(three.find('%'), 1, "r");
  Build(three, {5, "0000000"});
  EXPECT_FALSE(board().IsEnableResetAllItem()) << "3 of 40, below 4";
  std::string four(grid);
  four.replace(four.find('%'), 1, "4");
  Build(four, {5, "0000000"});
  EXPECT_TRUE(board().IsEnableResetAllItem());
}

TEST_F(PHintTest, AShuffleKeepsTheObstaclesAndLeavesGrillsOnTheirCells) {
  Grid("1 2 3\ng r 5\n6 1 2");
  PBlockItem* rock = Block(1, 1);
  board().ResetAllItem();
  EXPECT_EQ(Block(1, 1), rock);
  EXPECT_TRUE(Block(0, 1)->grill()) << "the grill stays on its cell";
  int grills = 0;
  // Checks each slot and its block from both sides after the shuffle: the block names the slot it
  // lies in, its object hangs below the slot's object and no motion is left running. Counting the
  // grills shows that the one on the board was neither lost nor copied.
  board().ForEachSlot([&](PBlockSlot& slot) {
    grills += slot.item()->grill() ? 1 : 0;
    EXPECT_EQ(slot.item()->slot(), &slot);
    EXPECT_EQ(slot.item()->gameObject().parent(), &slot.gameObject());
    EXPECT_FALSE(slot.item()->isMoving());
  });
  EXPECT_EQ(grills, 1);
}

TEST_F(PHintTest, AShuffleMovesOnlyPetsAndLeavesEveryObjectAndZombieWhereItIs) {
  // These 17 types fill cells 0 to 16, counted row by row, and the pets of the drawn board keep
  // cells 17 to 24. The number 17 in the comparison further down has to follow the length of this
  // list.
  const E staying[] = {E::ROCK,       E::VIRUS,       E::CARROT,       E::WATER, E::RANDOM_BOX,
                       E::VACCINE,    E::SEED_BOTTLE, E::VIRUS_BOTTLE, E::SEED,  E::WATER_BOTTLE,
                       E::CANDY,      E::ICE,         E::BOX,          E::BOX2,  E::BOARD_BOX,
                       E::BOARD_2BOX, E::ZOMBIE1};
  Grid("1 2 3 4 5\n2 3 4 5 1\n3 4 5 1 2\n4 5 1 2 3\n5 1 2 3 4");
  std::vector<std::pair<PBlockSlot*, PBlockItem*>> kept;
  int cell = 0;
  for (E type : staying) {
    const int x = cell % 5;
    const int y = cell / 5;
    ++cell;
    kept.emplace_back(board().FindSlot(x, y), Put(x, y, type, 1));
  }
  std::vector<PBlockItem*> pets;
  for (; cell < 25; ++cell) {
    pets.push_back(Block(cell % 5, cell / 5));
  }
  // Summed over all five shuffles, because a single shuffle may leave a pet in its old cell by
  // chance.
  int moved = 0;
  for (int shuffle = 0; shuffle < 5; ++shuffle) {
    board().ResetAllItem();
    for (const auto& [slot, block] : kept) {
      EXPECT_EQ(slot->item(), block) << "type " << static_cast<int>(block->mapType());
    }
    for (int i = 0; i < static_cast<int>(pets.size()); ++i) {
      moved += Block((17 + i) % 5, (17 + i) / 5) != pets[static_cast<std::size_t>(i)] ? 1 : 0;
    }
  }
  EXPECT_GT(moved, 0) << "the pets were shuffled";
}

TEST_F(PHintTest, ABoardWithoutAMoveIsShuffledIntoOneWithAMove) {
  Grid(kNoMove);
  ASSERT_TRUE(board().SearchHint().empty());
  ASSERT_TRUE(board().IsEnableResetAllItem());
  int shuffles = 0;
  // The limit of ten ends the loop even if no shuffle brings a hint, and the check after it then
  // fails instead of the test running forever.
  while (board().SearchHint().empty() && shuffles < 10) {
    board().ResetAllItem();
    ++shuffles;
  }
  EXPECT_FALSE(board().SearchHint().empty());
}

}  // namespace
