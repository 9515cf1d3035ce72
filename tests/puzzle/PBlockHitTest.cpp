#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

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

// --- What a match does to each kind of block and cell ---

// A walled board, so that nothing falls: every cell keeps what the hits left in it. The swap of
// (0,2) and (1,2) lines up (1,2), (2,2) and (3,2) in the colour of the line ("c"), with the case's
// blocks put in place; a hint at (5,3) and (6,3) stays whatever the line's blast takes.
constexpr std::string_view kWalledLine =
    "3_ 4_ 5_ 3_ 4_ 1_ 2_\n"
    "4_ 5_ 3_ 4_ 5_ 2_ 3_\n"
    "c_ 4_ c_ c_ 5_ 3_ 1_\n"
    "5_ 3_ 4_ 5_ 3_ 2_ 5_\n"
    "4_ 5_ 1_ 4_ 5_ 1_ 2_\n"
    "2_ 1_ 3_ 2_ 1_ 4_ 2_\n"
    "1_ 3_ 2_ 1_ 3_ 5_ 4_";

struct Place {
  int x;
  int y;
  E type;  // NONE: only the cell's overlay
  int colour = 0;
  int count = 0;             // an overlap or random pet's count, a block's hit points
  const char* overlay = "";  // "bubble" or "water" on the cell
};

struct Expect {
  int x;
  int y;
  const char* cell;  // as Describe writes it
};

struct HitCase {
  const char* what;
  int colour;  // of the line; 0: the colour of the first block put
  std::vector<Place> puts;
  std::array<EMission, 2> missions;
  std::array<int, 2> counted;
  std::vector<Expect> after;
};

const HitCase kHitCases[] = {
    // Specials in the line count their mission by kind and colour as they fire.
    {"row rocket",
     1,
     {{2, 2, E::Special_Horz, 1}},
     {EMission::ROCKET_PET_H1, EMission::ROCKET_PET_V1},
     {1, 0},
     {{6, 2, "."}}},
    {"row rocket of colour 2",
     2,
     {{2, 2, E::Special_Horz, 2}},
     {EMission::ROCKET_PET_H2, EMission::ROCKET_PET_H1},
     {1, 0},
     {{6, 2, "."}}},
    {"column rocket",
     1,
     {{2, 2, E::Special_Vert, 1}},
     {EMission::ROCKET_PET_V1, EMission::ROCKET_PET_H1},
     {1, 0},
     {{2, 6, "."}}},
    {"bomb",
     1,
     {{2, 2, E::Special_Bomb, 1}},
     {EMission::BOMB_PET1, EMission::ROCKET_PET_H1},
     {1, 0},
     {{1, 1, "."}, {3, 3, "."}}},
    {"cross",
     1,
     {{2, 2, E::Special_Cross, 1}},
     {EMission::ROCKET_PET_H1, EMission::BOMB_PET1},
     {0, 0},
     {{0, 0, "."}, {6, 6, "."}}},
    // A grill breaks and its pet stays; a board and a bubble under the pet break with it.
    {"grilled pet",
     1,
     {{2, 2, E::GRILL, 1}},
     {EMission::GRILL, EMission::PET1},
     {1, 2},
     {{2, 2, "1"}}},
    {"pet on a board",
     1,
     {{2, 2, E::BOARD, 1}},
     {EMission::BOARD, EMission::PET1},
     {1, 3},
     {{2, 2, "."}}},
    {"pet on a board under a bubble",
     1,
     {{2, 2, E::BOARD, 1}, {2, 2, E::NONE, 0, 0, "bubble"}},
     {EMission::BOARD, EMission::BUBBLE},
     {1, 1},
     {{2, 2, "."}}},
    {"pet under a bubble",
     1,
     {{2, 2, E::NONE, 0, 0, "bubble"}},
     {EMission::BUBBLE, EMission::PET1},
     {1, 3},
     {{2, 2, "."}}},
    // Overlap and random pets count down and stay until their last count.
    {"overlap pet of count 2",
     1,
     {{2, 2, E::SPET4, 1, 2}},
     {EMission::PET1, EMission::NONE},
     {2, 0},
     {{2, 2, "overlap:1"}}},
    {"overlap pet of count 1",
     1,
     {{2, 2, E::SPET4, 1, 1}},
     {EMission::PET1, EMission::NONE},
     {2, 0},
     {{2, 2, "."}}},
    {"random pet of count 2",
     0,
     {{2, 2, E::SPET5, 0, 2}},
     {EMission::NONE, EMission::NONE},
     {0, 0},
     {{2, 2, "random:1"}}},
    {"random pet of count 1",
     0,
     {{2, 2, E::SPET5, 0, 1}},
     {EMission::NONE, EMission::NONE},
     {0, 0},
     {{2, 2, "."}}},
    // Pets with a role: a shield or a bubble stays on the cell, an arrow hits a zombie.
    {"shield pet",
     3,
     {{2, 2, E::SPET3}},
     {EMission::SHIELD, EMission::PET3},
     {1, 2},
     {{2, 2, ".+shield"}}},
    {"bubble pet",
     1,
     {{2, 2, E::SPET1}},
     {EMission::BUBBLE, EMission::PET1},
     {0, 2},
     {{2, 2, ".+bubble"}}},
    {"arrow pet",
     2,
     {{2, 2, E::SPET2}, {6, 0, E::ZOMBIE1, 0, 1}},
     {EMission::ZOMBIE1, EMission::PET2},
     {1, 2},
     {{2, 2, "."}, {6, 0, "."}}},
    {"pet on water",
     1,
     {{2, 2, E::WATER, 1}},
     {EMission::NONE, EMission::NONE},
     {0, 0},
     {{1, 2, ".+water"}, {2, 2, ".+water"}, {3, 2, ".+water"}, {0, 2, "4"}}},
    // Next to the line: near hits.
    {"seed bottle",
     1,
     {{2, 1, E::SEED_BOTTLE}},
     {EMission::NONE, EMission::NONE},
     {0, 0},
     {{2, 1, "."}, {1, 1, "seed"}}},
    {"virus bottle",
     1,
     {{2, 1, E::VIRUS_BOTTLE}},
     {EMission::VIRUS, EMission::NONE},
     {0, 0},
     {{2, 1, "virus"}}},
    {"random box",
     1,
     {{2, 1, E::RANDOM_BOX}},
     {EMission::CANDY, EMission::NONE},
     {0, 0},
     {{2, 1, "randombox"}}},
    {"water bottle next to water",
     1,
     {{2, 1, E::WATER_BOTTLE}, {2, 0, E::NONE, 0, 0, "water"}},
     {EMission::WATER_BOTTLE, EMission::NONE},
     {1, 0},
     {{2, 1, "waterbottle+full"}}},
    {"water bottle without water",
     1,
     {{2, 1, E::WATER_BOTTLE}},
     {EMission::WATER_BOTTLE, EMission::NONE},
     {0, 0},
     {{2, 1, "waterbottle"}}},
    {"zombie of kind 1",
     1,
     {{2, 1, E::ZOMBIE1, 0, 1}},
     {EMission::ZOMBIE1, EMission::ZOMBIE2},
     {1, 0},
     {{2, 1, "."}}},
    {"zombie of kind 2",
     1,
     {{2, 1, E::ZOMBIE2, 0, 1}},
     {EMission::ZOMBIE2, EMission::ZOMBIE3},
     {1, 0},
     {{2, 1, "."}}},
    {"zombie of kind 3",
     1,
     {{2, 1, E::ZOMBIE3, 0, 1}},
     {EMission::ZOMBIE3, EMission::ZOMBIE1},
     {1, 0},
     {{2, 1, "."}}},
    {"zombie of 3 hit points",
     1,
     {{2, 1, E::ZOMBIE1, 0, 3}},
     {EMission::ZOMBIE1, EMission::NONE},
     {0, 0},
     {{2, 1, "zombie1:2"}}},
    {"box", 1, {{2, 1, E::BOX}}, {EMission::BOX, EMission::BOX2}, {1, 0}, {{2, 1, "."}}},
    {"two-step box",
     1,
     {{2, 1, E::BOX2}},
     {EMission::BOX2, EMission::BOX},
     {0, 0},
     {{2, 1, "box2:0"}}},
    {"pet on a board",
     1,
     {{2, 1, E::BOARD, 3}},
     {EMission::BOARD, EMission::NONE},
     {0, 0},
     {{2, 1, "3+board"}}},
    {"pet under a bubble",
     1,
     {{2, 1, E::NONE, 0, 0, "bubble"}},
     {EMission::BUBBLE, EMission::NONE},
     {0, 0},
     {{2, 1, "3+bubble"}}},
    {"row rocket",
     1,
     {{2, 1, E::Special_Horz, 3}},
     {EMission::ROCKET_PET_H3, EMission::NONE},
     {0, 0},
     {{2, 1, "rowrocket3"}}},
};

class PBlockHitMatchTest : public PBlockHitTest {
 protected:
  // A cell as the board shows it: "." empty, a digit for a plain pet of that colour, else the
  // kind of block with its colour, then its count or hit points after ":"; then what lies on the
  // cell: "+grill", "+board", "+bubble", "+shield", "+water", and "+full" for a filled bottle.
  std::string Describe(int x, int y) {
    const PBlockSlot& slot = *board().FindSlot(x, y);
    std::string cell = ".";
    if (const PBlockItem* block = slot.item()) {
      cell = Kind(*block);
      const int count = block->pet == PBlockItem::E_PET::Overlap  ? block->overlapCount()
                        : block->pet == PBlockItem::E_PET::Random ? block->randomCount()
                        : block->maxHP() > 0                      ? block->hp()
                                                                  : -1;
      cell += count >= 0 ? ":" + std::to_string(count) : "";
      cell += block->grill() ? "+grill" : "";
      cell += block->fillWater ? "+full" : "";
    }
    cell += slot.board() ? "+board" : "";
    cell += slot.bubble() ? "+bubble" : "";
    cell += slot.shield() ? "+shield" : "";
    cell += slot.water() ? "+water" : "";
    return cell;
  }
  static std::string Kind(const PBlockItem& block) {
    static const std::map<E, std::string> kNames = {{E::VIRUS, "virus"},
                                                    {E::ICE, "ice"},
                                                    {E::BOX, "box"},
                                                    {E::BOX2, "box2"},
                                                    {E::RANDOM_BOX, "randombox"},
                                                    {E::CANDY, "candy"},
                                                    {E::SEED, "seed"},
                                                    {E::SEED_BOTTLE, "seedbottle"},
                                                    {E::VIRUS_BOTTLE, "virusbottle"},
                                                    {E::WATER_BOTTLE, "waterbottle"},
                                                    {E::SPET1, "bubblepet"},
                                                    {E::SPET2, "arrowpet"},
                                                    {E::SPET3, "shieldpet"},
                                                    {E::SPET4, "overlap"},
                                                    {E::SPET5, "random"},
                                                    {E::ZOMBIE1, "zombie1"},
                                                    {E::ZOMBIE2, "zombie2"},
                                                    {E::ZOMBIE3, "zombie3"},
                                                    {E::ROCK, "rock"}};
    static const std::map<PBlockItem::E_SPECIAL, std::string> kSpecials = {
        {PBlockItem::E_SPECIAL::Horz, "rowrocket"},
        {PBlockItem::E_SPECIAL::Vert, "columnrocket"},
        {PBlockItem::E_SPECIAL::Bomb, "bomb"},
        {PBlockItem::E_SPECIAL::Unicorn, "unicorn"},
        {PBlockItem::E_SPECIAL::XCross, "cross"}};
    if (const auto name = kNames.find(block.mapType()); name != kNames.end()) {
      return name->second;
    }
    if (const auto special = kSpecials.find(block.special); special != kSpecials.end()) {
      return special->second + std::to_string(block.value);
    }
    return std::to_string(block.value);
  }
  int CountOf(E type) {
    int count = 0;
    board().ForEachSlot(
        [&](PBlockSlot& slot) { count += slot.item() && slot.item()->mapType() == type; });
    return count;
  }

  // Builds the walled line in the case's colour with its blocks, starts the level and swaps.
  void Play(const HitCase& c) {
    PMapData map = Level(LineGrid(c.colour == 0 ? 1 : c.colour));
    for (int place = 0; place < 2; ++place) {
      map.header.missionType[place] = c.missions[place];
      map.header.missionCnt[place] = c.missions[place] == EMission::NONE ? 0 : 10;
    }
    Build(map);
    for (const Place& put : c.puts) {
      PBlockSlot& slot = *board().FindSlot(put.x, put.y);
      if (put.type == E::NONE) {
        if (std::string_view(put.overlay) == "water") {
          slot.water(true);
        } else {
          slot.bubble(true);
        }
        continue;
      }
      PBlockItem* block = Put(put.x, put.y, put.type, put.colour);
      ASSERT_NE(block, nullptr);
      if (block->pet == PBlockItem::E_PET::Overlap) {
        block->overlapCount(put.count);
      } else if (block->pet == PBlockItem::E_PET::Random) {
        block->randomCount(put.count);
      } else if (put.count > 0) {
        block->maxHP(put.count);
      }
    }
    if (c.colour == 0) {
      // The line takes the colour that the random pet was given.
      const int colour = Block(c.puts[0].x, c.puts[0].y)->value;
      Put(0, 2, E::BLOCK, colour);
      Put(3, 2, E::BLOCK, colour);
    }
    play().Init();
    RunUntilIdle();
    ASSERT_TRUE(play().waitingForInput()) << "no line before the swap";
    ASSERT_EQ(play().combo(), 0);
    Swap(0, 2, 1, 2);
  }
  static std::string LineGrid(int colour) {
    std::string grid(kWalledLine);
    std::replace(grid.begin(), grid.end(), 'c', static_cast<char>('0' + colour));
    return grid;
  }
};

TEST_F(PBlockHitMatchTest,
       EachKindOfBlockAndCellTakesTheHitOfALineOrOfItsNeighbourAndCountsItsMission) {
  for (const HitCase& c : kHitCases) {
    SCOPED_TRACE(c.what);
    Play(c);
    EXPECT_TRUE(play().waitingForInput()) << "the hint is still there";
    for (int place = 0; place < 2; ++place) {
      if (c.missions[place] != EMission::NONE) {
        EXPECT_EQ(10 - play().missionCount(place), c.counted[place]) << "mission " << place;
      }
    }
    for (const Expect& e : c.after) {
      EXPECT_EQ(Describe(e.x, e.y), e.cell) << "at " << e.x << "," << e.y;
    }
    // What the delete step made counts for the spawn budget.
    EXPECT_EQ(CountOf(E::SEED), play().seedCount);
    EXPECT_LE(play().seedCount, 3);
    // A virus the board turn spreads after the move is not made by the delete step: at most one.
    EXPECT_GE(CountOf(E::VIRUS), play().virusCount);
    EXPECT_LE(CountOf(E::VIRUS), play().virusCount + 1);
    const bool IsBox = c.puts[0].type == E::RANDOM_BOX;
    EXPECT_EQ(CountOf(E::CANDY), IsBox ? 1 : 0) << "a fed random box makes one candy";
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
