/*
 * Fires the special blocks of a level board and checks which cells are hit, in what order and
 * when, and what they score. Most tests start a fixed striped grid, put specials into the waiting
 * board, then hit a slot directly or drag a pair and step frames while the play manager's list of
 * running blasts empties. A recorder compares the slots with a snapshot after each frame. Other
 * tests cover specials made by match shapes, refused swaps, Release in the middle of a blast, and
 * a run of moves in the real scene. Blocks have to be placed before the snapshot is taken, and the
 * snapshot before the blast starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "data/PConfig.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PLevelEffectsPooled.h"
#include "puzzle/PScenePlay.h"

namespace {

using E = PMapData::E_TYPE;
using E_STATE = PPlayManager::E_STATE;
using E_SPECIAL = PBlockItem::E_SPECIAL;
using Cell = std::pair<int, int>;

// Five colours in diagonal stripes: no line of three anywhere, and one hint, (2,8) with (3,8).
constexpr std::string_view kStripes =
    "1 2 3 4 5 1 2 3 4\n"
    "3 4 5 1 2 3 4 5 1\n"
    "5 1 2 3 4 5 1 2 3\n"
    "2 3 4 5 1 2 3 4 5\n"
    "4 5 1 2 3 4 5 1 2\n"
    "1 2 3 4 5 1 2 3 4\n"
    "3 4 5 1 2 3 4 5 1\n"
    "5 1 2 3 4 5 1 2 3\n"
    "3 3 4 3 1 2 3 4 5";

// The grid with a wall under every cell: nothing falls, so every cell a blast hits stays empty.
std::string Walled(std::string_view grid) {
  // Works on tokens rather than characters: extraction drops the spaces, so "1 2" becomes "1_ 2_ "
  // and a code of several characters keeps its wall mark at the end.
  std::istringstream in{std::string(grid)};
  std::string out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string cell;
    while (cells >> cell) {
      out += cell + "_ ";
    }
    out += "\n";
  }
  return out;
}

// Numbers the cells row by row on a board nine wide: (4,4) gives 40, and FramesBesides gets the
// cell back as 40 % 9 and 40 / 9. An x of 9 or more would collide with the next row.
int Index(int x, int y) {
  return x + y * 9;
}

// Adds to the level fixture the placing of specials and the checks that no slot is left waiting.
// The Put struct hides the fixture's method of the same name, hence the qualified call in Place.
class PSpecialBlastTest : public LevelFixture {
 protected:
  struct Put {
    int x;
    int y;
    E type;
    int colour;  // a zombie's hit points
  };

  // Puts the blocks into a board that waits for input; the board's block lists follow.
  void Place(const std::vector<Put>& puts) {
    for (const Put& put : puts) {
      const bool IsZombie = put.type == E::ZOMBIE1;
      PBlockItem* block = LevelFixture::Put(put.x, put.y, put.type, IsZombie ? 0 : put.colour);
      // A fatal assertion leaves Place alone, not the test that called it, so the test carries on
      // with the blocks placed so far and the failure already recorded.
      ASSERT_NE(block, nullptr);
      if (IsZombie) {
        block->maxHP(put.colour);
      }
    }
    // Runs once after the last block, so that the lists are built from the finished board and not
    // from one with some of the blocks still missing.
    board().MakeRandomItem();
  }

  // Asks whether a slot still has something on its way to it. The wait is a count, not a flag, so
  // a value above 1 matters too; a settled board has 0 in each slot.
  bool AnyWait() const {
    bool IsWait = false;
    PBlockManager::Inst().ForEachSlot([&](PBlockSlot& slot) { IsWait = IsWait || slot.wait != 0; });
    return IsWait;
  }
  int CountBlocks(E_SPECIAL special) {
    int count = 0;
    board().ForEachSlot([&](PBlockSlot& slot) {
      count += slot.item() != nullptr && slot.item()->type == PBlockItem::E_TYPE::Special &&
               slot.item()->special == special;
    });
    return count;
  }
};

// The cells a blast hits, in the order they were hit, and the frame of each hit: a cell is hit
// when the block it held leaves it or starts its match animation.
class HitRecorder {
 public:
  // The snapshot is the baseline for each later sample, so the recorder must be made after the
  // specials are placed and before the first hit.
  explicit HitRecorder(const PBlockManager& board) : m_board(board) {
    board.ForEachSlot([this](PBlockSlot& slot) { m_blocks[&slot] = slot.item(); });
  }
  // Keeps the first hit of a cell and ignores later ones. Blocks are compared by identity, so a
  // block that falls into a cell would count as a hit too; this is why the mask tests use the
  // walled grid. Hits found in the same sample enter the order as ForEachSlot visits them, so the
  // order tells something about the blast only when its hits lie in different frames.
  void Sample(int frame) {
    m_board.ForEachSlot([&](PBlockSlot& slot) {
      const PBlockItem* before = m_blocks[&slot].get();
      // A null snapshot is tested before aniMatch is read. The animation counts as the hit because
      // the block stays in its slot while it plays; waiting for the slot to empty would record the
      // hit late.
      const bool IsHit = slot.item() != before || (before != nullptr && before->aniMatch);
      if (IsHit && !m_frames.contains(Index(slot.x, slot.y))) {
        m_frames[Index(slot.x, slot.y)] = frame;
        order.emplace_back(slot.x, slot.y);
      }
    });
  }
  std::string Mask() const {
    std::string mask;
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        mask += m_frames.contains(Index(x, y)) ? 'x' : '.';
      }
      mask += '\n';
    }
    return mask;
  }
  // The frames in which the cells other than the given ones were hit.
  std::vector<int> FramesBesides(const std::vector<Cell>& cells) const {
    // Holds each frame number once, so a size of 1 means that the remaining cells were hit
    // together, and a size of 0 that no other cell was hit.
    std::vector<int> frames;
    for (const auto& [index, frame] : m_frames) {
      const Cell cell{index % 9, index / 9};
      if (std::find(cells.begin(), cells.end(), cell) == cells.end() &&
          std::find(frames.begin(), frames.end(), frame) == frames.end()) {
        frames.push_back(frame);
      }
    }
    return frames;
  }

  std::vector<Cell> order;

 private:
  const PBlockManager& m_board;
  // The block each slot held when the recorder was made. It is not updated by Sample, so a cell
  // emptied long ago still differs from its entry.
  std::map<PBlockSlot*, platform::Ref<PBlockItem>> m_blocks;
  std::map<int, int> m_frames;
};

// Draws the watered cells in the same nine lines of nine characters as the recorder's mask, so
// that both can be compared with pictures written in the table.
std::string WaterMask(const PBlockManager& board) {
  std::string mask;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      mask += board.FindSlot(x, y)->water() ? 'x' : '.';
    }
    mask += '\n';
  }
  return mask;
}

TEST_F(PSpecialBlastTest, EachSpecialAndEachPairHitsItsCellsInItsOrderScoresThemAndChains) {
  // One blast on a fresh board. Either fire or swap is filled: a non-empty fire decides, and swap
  // is then not read.
  struct Case {
    const char* name;
    std::vector<Put> puts;
    // A special hit as a blast would hit it (x, y, colour of the hit), or a swap (x1, y1, x2, y2).
    std::vector<int> fire;
    std::vector<int> swap;
    // The expected Mask: nine lines from the top row down, x for a hit cell. A zombie that
    // survives with hit points left stays a dot, although the blast reached it.
    const char* hits;
    // The points added since just before the blast, so score from earlier play does not matter.
    int score;
    std::vector<Cell> order = {};  // the first hits in order, where the order is pinned
    bool IsOneFrame = false;       // every target but the pair's own cells in one frame
    Cell water{-1, -1};  // a watered cell before the blast, then the cells watered after it
    const char* watered = nullptr;
  };
  // A cell scores 100 for a single special and 110 for a swapped pair, whose own two cells score
  // nothing. The row and column rockets together take 7 more cells of the row and 8 more of the
  // column: 770 + 880. Two bombs take 25 - 2 = 23 cells: 2300 + 230. A unicorn hit directly is
  // marked but adds nothing, so its 16 marked cells give 1500. In the zombie cases the zombie's
  // cell is unmarked but still scores: 8 marked cells give 900.
  const Case cases[] = {
      {"a row rocket at column 0 deletes its row from left to right",
       {{0, 4, E::Special_Horz, 3}},
       {0, 4, 1},
       {},
       ".........\n.........\n.........\n.........\nxxxxxxxxx\n"
       ".........\n.........\n.........\n.........\n",
       900,
       {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}},
      {"a row rocket at column 4 goes outward, right before left",
       {{4, 4, E::Special_Horz, 3}},
       {4, 4, 1},
       {},
       ".........\n.........\n.........\n.........\nxxxxxxxxx\n"
       ".........\n.........\n.........\n.........\n",
       900,
       {{4, 4}, {5, 4}, {3, 4}, {6, 4}, {2, 4}, {7, 4}, {1, 4}, {8, 4}, {0, 4}}},
      {"a column rocket goes outward, below before above",
       {{4, 4, E::Special_Vert, 3}},
       {4, 4, 1},
       {},
       "....x....\n....x....\n....x....\n....x....\n....x....\n"
       "....x....\n....x....\n....x....\n....x....\n",
       900,
       {{4, 4}, {4, 5}, {4, 3}, {4, 6}, {4, 2}, {4, 7}, {4, 1}, {4, 8}, {4, 0}}},
      {"a bomb takes its 3 x 3 square in one frame",
       {{4, 4, E::Special_Bomb, 3}},
       {4, 4, 1},
       {},
       ".........\n.........\n.........\n...xxx...\n...xxx...\n"
       "...xxx...\n.........\n.........\n.........\n",
       900,
       {},
       true},
      {"a bomb in the corner is cut by the edges and scores only its cells",
       {{0, 0, E::Special_Bomb, 3}},
       {0, 0, 1},
       {},
       "xx.......\nxx.......\n.........\n.........\n.........\n"
       ".........\n.........\n.........\n.........\n",
       400},
      {"a cross takes both diagonals",
       {{4, 4, E::Special_Cross, 3}},
       {4, 4, 1},
       {},
       "x.......x\n.x.....x.\n..x...x..\n...x.x...\n....x....\n"
       "...x.x...\n..x...x..\n.x.....x.\nx.......x\n",
       1700},
      {"a unicorn hit with a colour sweeps that colour",
       {{4, 4, E::Special_Unicorn, 0}},
       {4, 4, 2},
       {},
       ".x....x..\n....x....\n..x....x.\nx....x...\n...xx...x\n"
       ".x....x..\n....x....\n..x....x.\n.....x...\n",
       1500},
      {"a row rocket swapped with a column rocket takes the row and the column, not the pair",
       {{3, 4, E::Special_Horz, 1}, {4, 4, E::Special_Vert, 2}},
       {},
       {3, 4, 4, 4},
       "....x....\n....x....\n....x....\n....x....\nxxxxxxxxx\n"
       "....x....\n....x....\n....x....\n....x....\n",
       770 + 880},
      {"a cross swapped with a cross takes both diagonals, the row and the column",
       {{3, 4, E::Special_Cross, 1}, {4, 4, E::Special_Cross, 2}},
       {},
       {3, 4, 4, 4},
       "x...x...x\n.x..x..x.\n..x.x.x..\n...xxx...\nxxxxxxxxx\n"
       "...xxx...\n..x.x.x..\n.x..x..x.\nx...x...x\n",
       1760 + 770 + 880},
      {"a cross swapped with a column rocket takes the diagonals and the column after any pair",
       {{3, 4, E::Special_Cross, 1}, {4, 4, E::Special_Vert, 2}},
       {},
       {3, 4, 4, 4},
       "x...x...x\n.x..x..x.\n..x.x.x..\n...xxx...\n...xx....\n"
       "...xxx...\n..x.x.x..\n.x..x..x.\nx...x...x\n",
       1760 + 880},
      {"a bomb swapped with a cross takes the diagonals through the cell and its left neighbour",
       {{3, 4, E::Special_Bomb, 1}, {4, 4, E::Special_Cross, 2}},
       {},
       {3, 4, 4, 4},
       "x......xx\nxx....xx.\n.xx..xx..\n..xxxx...\n...xx....\n"
       "..xxxx...\n.xx..xx..\nxx....xx.\nx......xx\n",
       3300},
      {"two bombs take the 5 x 5 square in one frame, with the combo the pair raised",
       {{3, 4, E::Special_Bomb, 1}, {4, 4, E::Special_Bomb, 2}},
       {},
       {3, 4, 4, 4},
       ".........\n.........\n..xxxxx..\n..xxxxx..\n..xxxxx..\n"
       "..xxxxx..\n..xxxxx..\n.........\n.........\n",
       2300 + 230,
       {},
       true},
      {"a bomb swapped with a row rocket takes three rows and three columns",
       {{3, 4, E::Special_Bomb, 1}, {4, 4, E::Special_Horz, 2}},
       {},
       {3, 4, 4, 4},
       "...xxx...\n...xxx...\n...xxx...\nxxxxxxxxx\nxxxxxxxxx\n"
       "xxxxxxxxx\n...xxx...\n...xxx...\n...xxx...\n",
       2750 + 1980},
      {"a unicorn swapped with a pet clears that pet's colour",
       {{4, 4, E::Special_Unicorn, 0}},
       {},
       {4, 4, 5, 4},
       "...x....x\n.x....x..\n....x....\n..x....x.\nx...xx...\n"
       "...x....x\n.x....x..\n....x....\n..x....x.\n",
       1600},
      {"a row rocket hit by a column rocket fires with its own colour: a unicorn in its row sweeps "
       "it",
       {{4, 0, E::Special_Vert, 2}, {4, 6, E::Special_Horz, 1}, {0, 6, E::Special_Unicorn, 0}},
       {4, 0, 2},
       {},
       "x...xx...\n...xx...x\n.x..x.x..\n....x....\n..x.x..x.\n"
       "x...xx...\nxxxxxxxxx\n.x..x.x..\n....x....\n",
       900 + 800 + 1200},
      {"a column rocket hit by a row rocket fires with the row's colour: a unicorn in it sweeps "
       "that",
       {{0, 0, E::Special_Horz, 2}, {6, 0, E::Special_Vert, 1}, {6, 6, E::Special_Unicorn, 0}},
       {0, 0, 5},
       {},
       "xxxxxxxxx\n....x.x..\n..x...xx.\nx....xx..\n...x..x.x\n"
       ".x....x..\n....x.x..\n..x...xx.\n.....xx..\n",
       900 + 800 + 1200},
      {"a watered row rocket waters each cell whose block played its match, not a zombie's",
       {{4, 4, E::Special_Horz, 3}, {6, 4, E::ZOMBIE1, 3}},
       {4, 4, 1},
       {},
       ".........\n.........\n.........\n.........\nxxxxxx.xx\n"
       ".........\n.........\n.........\n.........\n",
       900,
       {},
       false,
       {4, 4},
       ".........\n.........\n.........\n.........\nxxxxxx.xx\n"
       ".........\n.........\n.........\n.........\n"},
      {"a watered cross waters every cell it deletes but a zombie's",
       {{4, 4, E::Special_Cross, 3}, {6, 6, E::ZOMBIE1, 3}},
       {4, 4, 1},
       {},
       "x.......x\n.x.....x.\n..x...x..\n...x.x...\n....x....\n"
       "...x.x...\n..x......\n.x.....x.\nx.......x\n",
       1700,
       {},
       false,
       {4, 4},
       "x.......x\n.x.....x.\n..x...x..\n...x.x...\n....x....\n"
       "...x.x...\n..x......\n.x.....x.\nx.......x\n"},
  };
  const PMapData map = Level(Walled(kStripes));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the previous case's level first, so that no blast or waiting slot of it carries over
    // into the new board.
    play().Release();
    Start(map);
    ASSERT_TRUE(play().waitingForInput());
    Place(c.puts);
    if (c.water.first >= 0) {
      board().FindSlot(c.water.first, c.water.second)->water(true);
    }
    HitRecorder recorder(board());
    const int before = play().score();
    std::vector<Cell> own;
    if (!c.fire.empty()) {
      // The cells where the blast begins. They are left out of the one-frame check, because the
      // specials themselves may leave in another frame than their targets.
      own = {{c.fire[0], c.fire[1]}};
      board().FindSlot(c.fire[0], c.fire[1])->DeleteItem(c.fire[2], false, false);
    } else {
      own = {{c.swap[0], c.swap[1]}, {c.swap[2], c.swap[3]}};
      // Only makes the gesture; the loop below steps the frames, since each one has to be sampled.
      Drag(c.swap[0], c.swap[1], c.swap[2], c.swap[3]);
    }
    // Catches the cells hit within the call itself, before a frame has passed, as frame 0.
    recorder.Sample(0);
    // After a drag the play state has not reached BlockDelete yet. Without this flag the loop
    // would take that for the end of the step and stop at the first frame.
    bool IsDeleteSeen = false;
    for (int frame = 1; frame < kFrameBudget; ++frame) {
      Frames(1);
      recorder.Sample(frame);
      IsDeleteSeen = IsDeleteSeen || play().state() == E_STATE::BlockDelete;
      // A directly hit special is done when its blast and those it set off are gone from the list.
      // A swap is done when the delete step has been entered and left again, because the list is
      // still empty before that step.
      const bool IsDone = c.fire.empty() ? IsDeleteSeen && play().state() != E_STATE::BlockDelete
                                         : play().m_hashBlast.empty();
      if (IsDone) {
        break;
      }
    }
    EXPECT_TRUE(play().m_hashBlast.empty());
    EXPECT_EQ(recorder.Mask(), c.hits);
    EXPECT_EQ(play().score() - before, c.score);
    if (!c.order.empty()) {
      // Must be fatal: the range built below would run past the end if fewer cells had been hit
      // than are pinned.
      ASSERT_GE(recorder.order.size(), c.order.size());
      EXPECT_EQ(
          std::vector<Cell>(recorder.order.begin(),
                            recorder.order.begin() + static_cast<std::ptrdiff_t>(c.order.size())),
          c.order);
    }
    if (c.IsOneFrame) {
      EXPECT_EQ(recorder.FramesBesides(own).size(), 1u);
    }
    if (c.watered != nullptr) {
      EXPECT_EQ(WaterMask(board()), c.watered);
    }
  }
}

// A rocket at column 0 has a single direction to go, so each step hits one cell and the nine cells
// should give nine separate times. Two hits in one frame would give fewer.
TEST_F(PSpecialBlastTest, ARocketDeletesOneCellEveryFiftyMilliseconds) {
  Start(Level(Walled(kStripes)));
  Place({{0, 4, E::Special_Horz, 3}});
  HitRecorder recorder(board());
  board().FindSlot(0, 4)->DeleteItem(1, false, false);
  std::vector<double> times;
  // Samples before it steps, so a hit made by the DeleteItem call is timed too. A hit counts only
  // while the blast is still listed, so nine times also show that the blast outlasts its last hit.
  for (int frame = 0; frame < kFrameBudget && !play().m_hashBlast.empty(); ++frame) {
    const std::size_t hits = recorder.order.size();
    recorder.Sample(frame);
    if (recorder.order.size() > hits) {
      times.push_back(engine().time().time());
    }
    Frames(1);
  }
  ASSERT_EQ(times.size(), 9u);
  // Starts at the gap between the second and third hit; the first gap is not checked. The
  // tolerance is one frame, since a hit can be seen only at a frame boundary.
  for (std::size_t i = 2; i < times.size(); ++i) {
    EXPECT_NEAR(times[i] - times[i - 1], PConfig::ROCKET_DELETE_DELAY, 1.0 / 60) << i;
  }
}

TEST_F(PSpecialBlastTest, ASweepEndsOnlyOnceTheBlocksItHitHavePlayedTheirMatchOut) {
  Start(Level(Walled(kStripes)));
  Place({{4, 4, E::Special_Unicorn, 0}});
  // Collected before the hit, while the pets are still there. The walls keep new blocks from
  // falling in, so an empty slot afterwards means that the swept pet itself is gone.
  const PSlotList targets = board().GetSameNormalItem(2, true);
  ASSERT_EQ(targets.size(), 15u);
  board().FindSlot(4, 4)->DeleteItem(2, false, false);
  for (int frame = 0; frame < kFrameBudget && !play().m_hashBlast.empty(); ++frame) {
    Frames(1);
  }
  ASSERT_TRUE(play().m_hashBlast.empty());
  for (const auto& cell : targets) {
    EXPECT_EQ(cell->item(), nullptr) << cell->x << "," << cell->y;
  }
  EXPECT_EQ(Block(4, 4), nullptr) << "the unicorn leaves last";
}

// Each swap moves the missing pet of colour 1 into the shape. In the first case the pet at (2,3)
// goes up to (2,2) and turns the row "1 1 3 1" into four in line. The line's direction is turned
// in the result: a row gives the column rocket, a column the row rocket.
TEST_F(PSpecialBlastTest, AMatchShapeMakesItsSpecial) {
  struct Case {
    const char* name;
    const char* grid;
    int swap[4];
    E_SPECIAL special;
    int colour;
  };
  // Colours 3 to 5 in stripes that never line up, with pets of colour 1 for the shape.
  const Case cases[] = {
      {"a row of four makes a column rocket",
       "3 4 5 3 4 5\n5 3 4 5 3 4\n1 1 3 1 5 3\n3 4 1 3 4 5\n5 3 4 5 3 4\n4 5 3 4 5 3",
       {2, 3, 2, 2},
       E_SPECIAL::Vert,
       1},
      {"a column of four makes a row rocket",
       "3 4 1 3 4 5\n5 3 1 5 3 4\n4 5 3 1 5 3\n3 4 1 3 4 5\n5 3 4 5 3 4\n4 5 3 4 5 3",
       {3, 2, 2, 2},
       E_SPECIAL::Horz,
       1},
      {"an L makes a bomb",
       "3 4 5 3 4 5\n5 3 4 5 3 4\n1 1 3 1 5 3\n3 4 1 3 4 5\n5 3 1 5 3 4\n4 5 3 4 5 3",
       {3, 2, 2, 2},
       E_SPECIAL::Bomb,
       1},
      {"a T makes a bomb",
       "3 4 5 3 4 5\n5 3 1 5 3 4\n4 1 3 1 5 3\n3 4 1 3 4 5\n5 3 1 5 3 4\n4 5 3 4 5 3",
       {2, 1, 2, 2},
       E_SPECIAL::Bomb,
       1},
      {"a row of five makes a unicorn",
       "3 4 5 3 4 5\n5 3 4 5 3 4\n1 1 3 1 1 3\n3 4 1 3 4 5\n5 3 4 5 3 4\n4 5 3 4 5 3",
       {2, 3, 2, 2},
       E_SPECIAL::Unicorn,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play().Release();
    Start(Level(c.grid));
    ASSERT_TRUE(play().waitingForInput());
    Swap(c.swap[0], c.swap[1], c.swap[2], c.swap[3]);
    PBlockItem* made = nullptr;
    int specials = 0;
    board().ForEachSlot([&](PBlockSlot& slot) {
      if (slot.item() != nullptr && slot.item()->type == PBlockItem::E_TYPE::Special) {
        made = slot.item();
        ++specials;
      }
    });
    // Fatal, because made is still null when no special was found. The whole board is searched, so
    // the test does not pin the cell in which the special ends up.
    ASSERT_EQ(specials, 1);
    EXPECT_EQ(made->special, c.special);
    EXPECT_EQ(made->value, c.colour);
    EXPECT_TRUE(made->enableSpecialDelete);
  }
}

TEST_F(PSpecialBlastTest, AUnicornWithABombTurnsOneColourIntoBombsThatFireInTheNextDeleteStep) {
  Start(Level(kStripes));
  Place({{4, 4, E::Special_Unicorn, 0}, {5, 4, E::Special_Bomb, 5}});
  std::map<int, std::vector<platform::Ref<PBlockSlot>>> byColour;
  // Groups the slots by colour before the swap, since the conversion is later recognised by a
  // whole group having turned into bombs. The board is full here, so no slot is without a block.
  board().ForEachSlot([&](PBlockSlot& slot) { byColour[slot.item()->value].emplace_back(&slot); });
  Drag(4, 4, 5, 4);
  for (int frame = 0; frame < kFrameBudget && play().state() != E_STATE::BlockDelete; ++frame) {
    Frames(1);
  }
  ASSERT_EQ(play().state(), E_STATE::BlockDelete);
  EXPECT_EQ(CountBlocks(E_SPECIAL::Unicorn), 0);
  EXPECT_FLOAT_EQ(play().m_fDeleteDelay, 0.1f);
  // The colour whose pets are bombs now, and the bombs they became.
  int colour = 0;
  std::vector<std::pair<platform::Ref<PBlockSlot>, platform::Ref<PBlockItem>>> bombs;
  for (const auto& [value, cells] : byColour) {
    PBlockItem* first = cells.front()->item();
    // Group 0 is the unicorn's old cell, into which the swap moves the dragged bomb. Without the
    // test for 0 that bomb could be taken for a converted pet.
    if (first == nullptr || first->special != E_SPECIAL::Bomb || value == 0) {
      continue;
    }
    colour = value;
    for (const auto& cell : cells) {
      ASSERT_NE(cell->item(), nullptr);
      EXPECT_EQ(cell->item()->special, E_SPECIAL::Bomb);
      EXPECT_EQ(cell->item()->value, colour);
      EXPECT_TRUE(PSlotListHas(play().listMatch(), cell.get()));
      bombs.emplace_back(cell, cell->item());
    }
  }
  // The picked colour has to be one of the other four: 5 is the colour of the dragged bomb.
  EXPECT_GE(colour, 1);
  EXPECT_LE(colour, 4);
  EXPECT_EQ(play().score(), 0) << "the conversion scores nothing";
  for (int frame = 0; frame < kFrameBudget && play().state() == E_STATE::BlockDelete; ++frame) {
    Frames(1);
  }
  for (const auto& [cell, bomb] : bombs) {
    // Compares the block and not just whether the cell is empty, because this grid has no walls
    // and another block may have fallen in.
    EXPECT_NE(cell->item(), bomb.get()) << "a converted bomb is still on the board";
  }
  EXPECT_GT(play().score(), 0) << "the bombs scored as they fired";
  RunUntilIdle();
  EXPECT_FALSE(AnyWait());
  EXPECT_TRUE(play().m_hashBlast.empty());
}

TEST_F(PSpecialBlastTest, TwoUnicornsSendABoltToEveryOtherBlockThenLeave) {
  Start(Level(kStripes));
  play().SetEffects(std::make_unique<PLevelEffectsPooled>());
  Place({{4, 4, E::Special_Unicorn, 0}, {5, 4, E::Special_Unicorn, 0}});
  Drag(4, 4, 5, 4);
  const double start = engine().time().time();
  // Gives the drag a frame to take effect; the loop below would end at once if the level still
  // reported that it was waiting for input.
  Frames(1);
  int mostWaiting = 0;
  for (int frame = 0; frame < kFrameBudget && !play().waitingForInput() && !play().IsLevelOver();
       ++frame) {
    Frames(1);
    int waiting = 0;
    // Sums the counts over the board, so that bolts in flight to different slots at the same
    // moment add up.
    board().ForEachSlot([&](PBlockSlot& slot) { waiting += slot.wait; });
    mostWaiting = std::max(mostWaiting, waiting);
  }
  EXPECT_GT(mostWaiting, 1) << "bolts fly side by side";
  // The 81 cells less the two unicorns leave 79 targets, and 79 bolts sent one after the other
  // have 78 gaps between them. The score below counts the same 79 blocks at 100 each.
  EXPECT_GE(engine().time().time() - start, 78 * PConfig::UNICORN_DELETE_ALL_DELAY);
  int blocks = 0;
  board().ForEachSlot([&](PBlockSlot& slot) { blocks += slot.item() != nullptr; });
  EXPECT_EQ(blocks, 0);
  EXPECT_EQ(play().score(), 79 * 100);
  EXPECT_FALSE(AnyWait());
  EXPECT_TRUE(play().m_hashBlast.empty());
}

// Runs the ten pairs of two specials and five objects. A refused swap has to leave no trace: the
// same two blocks back in their cells, no move spent from the 20, no score, and the special still
// able to fire.
TEST_F(PSpecialBlastTest, AUnicornOrABombRefusesAMissionObjectAndTheSwapGoesBack) {
  const E specials[] = {E::Special_Unicorn, E::Special_Bomb};
  const E partners[] = {E::CARROT, E::VACCINE, E::SEED_BOTTLE, E::VIRUS_BOTTLE, E::SEED};
  for (E special : specials) {
    for (E partner : partners) {
      SCOPED_TRACE(std::to_string(static_cast<int>(special)) + " with " +
                   std::to_string(static_cast<int>(partner)));
      play().Release();
      Start(Level(kStripes));
      Place({{4, 4, special, 2}, {5, 4, partner, 0}});
      PBlockItem* pressed = Block(4, 4);
      PBlockItem* other = Block(5, 4);
      Swap(4, 4, 5, 4);
      EXPECT_EQ(Block(4, 4), pressed);
      EXPECT_EQ(Block(5, 4), other);
      EXPECT_TRUE(pressed->enableSpecialDelete);
      EXPECT_EQ(play().moveLimit(), 20);
      EXPECT_EQ(play().score(), 0);
      EXPECT_EQ(play().state(), E_STATE::Idle);
    }
  }
}

TEST_F(PSpecialBlastTest, ReleaseStopsEveryBlastAndLandsNoBolt) {
  Start(Level(kStripes));
  play().SetEffects(std::make_unique<PLevelEffectsPooled>());
  Place({{4, 4, E::Special_Unicorn, 0}, {0, 0, E::Special_Horz, 1}});
  board().FindSlot(4, 4)->DeleteItem(2, false, false);
  board().FindSlot(0, 0)->DeleteItem(1, false, false);
  EXPECT_EQ(play().m_hashBlast.size(), 2u);
  // Read once both blasts have their numbers, so that the last check can tell whether Release set
  // the counter back.
  const int index = play().m_nBlastIndex;
  Frames(6);
  ASSERT_TRUE(AnyWait()) << "bolts are in flight";
  PBlockItem* unicorn = Block(4, 4);
  const int score = play().score();
  play().Release();
  EXPECT_TRUE(play().m_hashBlast.empty());
  EXPECT_FALSE(AnyWait());
  // Far longer than the six frames that put bolts in flight, so a sweep or bolt that had survived
  // Release would have time to change the board or the score.
  Frames(60);
  EXPECT_EQ(Block(4, 4), unicorn) << "the stopped sweep never removes its unicorn";
  EXPECT_EQ(play().score(), score);
  EXPECT_FALSE(AnyWait());
  EXPECT_EQ(play().m_nBlastIndex, index) << "indexes are never handed out again";
}

// The level scene as the game builds it, with specials on a board that refills.
class PSpecialBlastSceneTest : public PSpecialBlastTest {
 protected:
  // The order matters: the templates and the scene are registered and the next level is filled in
  // before the scene loads, because the scene takes its level from NextLevel.
  void SetUp() override {
    PSpecialBlastTest::SetUp();
    RegisterHudTemplates(engine().templates());
    PScenePlay::RegisterScene(engine().scenes());
    PMapData map = PBoardFixture::Build(kStripes);
    map.header.missionType[0] = EMission::PET6;
    // The test needs the level to wait for input again after its last move, so the mission must
    // not be met on the way; hence the high count.
    map.header.missionCnt[0] = 99;
    PScenePlay::NextLevel().map = std::move(map);
    engine().scenes().LoadScene(PScenePlay::kSceneName);
    engine().scenes().ApplyPendingLoad();
  }
  void TearDown() override {
    // NextLevel outlives the fixture, so it is emptied here to keep this map from reaching a later
    // test.
    PScenePlay::NextLevel() = {};
    PSpecialBlastTest::TearDown();
  }
};

TEST_F(PSpecialBlastSceneTest, AStageWithSpecialsPlaysThroughAndSettlesEveryTime) {
  RunUntilIdle();
  ASSERT_TRUE(play().waitingForInput());
  struct Move {
    std::vector<Put> puts;
    int swap[4];
  };
  // The moves share one level, so each starts on whatever board the one before has left. Place
  // therefore overwrites the two cells that matter, or just the special's when its partner may be
  // an ordinary block.
  const Move moves[] = {
      {{{4, 4, E::Special_Unicorn, 0}}, {4, 4, 5, 4}},
      {{{2, 2, E::Special_Horz, 1}, {3, 2, E::Special_Vert, 2}}, {2, 2, 3, 2}},
      {{{6, 6, E::Special_Bomb, 1}, {6, 7, E::Special_Bomb, 2}}, {6, 6, 6, 7}},
      {{{1, 6, E::Special_Cross, 1}, {2, 6, E::Special_Cross, 2}}, {1, 6, 2, 6}},
      {{{4, 1, E::Special_Unicorn, 0}, {5, 1, E::Special_Bomb, 3}}, {4, 1, 5, 1}},
      {{{3, 5, E::Special_Bomb, 4}}, {3, 5, 3, 4}},
      {{{0, 8, E::Special_Unicorn, 0}, {1, 8, E::Special_Unicorn, 0}}, {0, 8, 1, 8}},
  };
  int moveLimit = play().moveLimit();
  for (const Move& move : moves) {
    Place(move.puts);
    Swap(move.swap[0], move.swap[1], move.swap[2], move.swap[3]);
    ASSERT_TRUE(play().waitingForInput());
    // Lowers the expected limit before comparing: each move costs exactly one, however many blasts
    // it sets off.
    EXPECT_EQ(play().moveLimit(), --moveLimit);
    EXPECT_FALSE(AnyWait());
    EXPECT_TRUE(play().m_hashBlast.empty());
    EXPECT_TRUE(board().IsEndMovingItem());
  }
  EXPECT_GT(play().score(), 0);
}

}  // namespace
