/*
 * Builds whole boards from small text grids and checks what the board manager makes of them: scale
 * and panel positions, slots, walls, conveyors, warps, corner tiles, resets, block replacement and
 * lookups. In a grid a dot is a hole; conveyors, warps and mission targets are added to a PMapData
 * before it is built. Cells are (column, row) with rows counted downwards, while panel y gets more
 * negative going down. The board manager outlives the scene, so two tests near the end swap scenes
 * under it.
 */
#include <gtest/gtest.h>

#include <set>

#include "BoardFixture.h"
#include "platform/Camera.h"
#include "platform/DebugLog.h"
#include "puzzle/PBlockTemplatePath.h"
#include "puzzle/PBoardLayout.h"
#include "tools/LevelFileWriter.h"

namespace {

using E = PMapData::E_TYPE;
using Wall = PBlockManager::E_WALL;

TEST(PBoardLayoutTest, TheBoardIsScaledToItsPanelAndCentredOnIt) {
  struct Case {
    int size;
    float panel;
    float scale;
  };
  // A board needs (size + 1) cells of 70 units: 9 gives 700, which is shrunk to the panel's 480 or
  // 456. Size 5 needs 420 and fits with room to spare, so its scale stops at 1 instead of growing.
  const Case cases[] = {{9, PBoardLayout::kStagePanelWidth, 480.0f / 700},
                        {9, PBoardLayout::kEventPanelWidth, 456.0f / 700},
                        {7, PBoardLayout::kStagePanelWidth, 480.0f / 560},
                        {5, PBoardLayout::kStagePanelWidth, 1}};
  for (const Case& c : cases) {
    const PBoardLayout layout = PBoardLayout::Compute(c.size, c.size, c.panel, 0.5f);
    EXPECT_FLOAT_EQ(layout.scale, c.scale) << c.size;
    const float s = layout.scale;
    EXPECT_FLOAT_EQ(layout.yAdjustPosPuzzle, s * (c.size + 1) * 35 * 0.5f);
    // Slot (x, y) lands on the centre of tile cell (x, y).
    const platform::Vec3 slot = layout.slotPanelPosition + PBoardLayout::SlotPosition(2, 3) * s;
    const platform::Vec3 tile = layout.tilePanelPosition + PBoardLayout::CellCentre(2, 3) * s;
    EXPECT_NEAR(slot.x, tile.x, 1e-4);
    EXPECT_NEAR(slot.y, tile.y, 1e-4);
  }
}

class PBlockManagerTest : public BoardFixture {};

TEST_F(PBlockManagerTest, SlotsFollowTheGridWithHolesAndPetMakersOnTheFirstCellOfTheirColumn) {
  // The string has one digit per column, 1 for a pet maker. Columns 0 and 2 get one, on their
  // first cell that is not a hole, which is row 2 and row 0.
  Build(". . b\n. b b\nb b b", {5, "101"});
  EXPECT_EQ(board().FindSlot(0, 0), nullptr) << "a hole has no slot";
  EXPECT_EQ(board().FindSlot(3, 0), nullptr);
  EXPECT_EQ(board().FindSlot(-1, 2), nullptr);
  PBlockSlot* slot = board().FindSlot(1, 2);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->gameObject().name(), "Slot_1_2");
  EXPECT_EQ(slot->transform().localPosition(), (platform::Vec3{70, -140, 0}));
  // A slot looks for its refill in the cell above it, here row 1 for row 2, unless a warp points
  // it elsewhere.
  EXPECT_EQ(slot->searchSlotY, 1);
  EXPECT_EQ(board().petMakerSlot(0), board().FindSlot(0, 2)) << "below the holes";
  EXPECT_TRUE(board().FindSlot(0, 2)->createItem);
  EXPECT_EQ(board().petMakerSlot(1), nullptr) << "the column has no pet maker";
  EXPECT_FALSE(board().FindSlot(1, 1)->createItem);
  EXPECT_EQ(board().petMakerSlot(2), board().FindSlot(2, 0));
  ASSERT_NE(board().petMakerMarker(2), nullptr);
  EXPECT_EQ(board().petMakerMarker(2)->parent(), &board().FindSlot(2, 0)->gameObject());
  int blocks = 0;
  board().ForEachSlot([&](PBlockSlot& s) { blocks += s.item() != nullptr ? 1 : 0; });
  EXPECT_EQ(blocks, 6);
}

TEST_F(PBlockManagerTest, WallsCloseTheEdgesOfTheCellsOnBothSidesAndNothingOffTheBoard) {
  // An underscore closes a cell's lower edge and a bar its right edge. _EnableSlotWall answers
  // true for an open edge, and one wall is seen from both cells, so the bottom of (0, 0) and the
  // top of (0, 1) are both closed.
  Build("1_ 2| 3|\n4 5 6\n1 2_ 3");
  EXPECT_FALSE(board()._EnableSlotWall(0, 0, Wall::Bottom));
  EXPECT_FALSE(board()._EnableSlotWall(0, 1, Wall::Top));
  EXPECT_FALSE(board()._EnableSlotWall(1, 0, Wall::Right));
  EXPECT_FALSE(board()._EnableSlotWall(2, 0, Wall::Left));
  EXPECT_FALSE(board()._EnableSlotWall(2, 0, Wall::Right)) << "the last column's right edge";
  EXPECT_FALSE(board()._EnableSlotWall(1, 2, Wall::Bottom)) << "the bottom row's lower edge";
  EXPECT_TRUE(board()._EnableSlotWall(1, 1, Wall::Top));
  EXPECT_FALSE(board()._EnableSlotWall(5, 5, Wall::Top)) << "outside the board";
  Build(". 1\n1 1");
  EXPECT_FALSE(board()._EnableSlotWall(0, 0, Wall::Top)) << "a hole has no open edge";
}

TEST_F(PBlockManagerTest, ConveyorsShowTheirDirectionAndWarpExitsTakeTheirRefillFromTheEntrance) {
  PMapData map = PBoardFixture::Build("1 2 3\n4 5 6\n1 2 3");
  // The arguments are the start cell and then the cell it passes to, and the marker follows from
  // their difference: (0, 0) to (0, 1) is Down because rows count downwards.
  PBoardFixture::AddConveyor(map, 0, 0, 0, 1);
  PBoardFixture::AddConveyor(map, 0, 2, 0, 1);
  PBoardFixture::AddConveyor(map, 1, 0, 2, 0);
  PBoardFixture::AddConveyor(map, 2, 2, 1, 2);
  PBoardFixture::AddWarp(map, 1, 1, 2, 2);
  PBoardFixture::AddWarp(map, 0, 0, 7, 7);
  PBoardFixture::AddMissionTarget(map, 1, 2);
  Build(map);
  const auto marker = [&](int x, int y) {
    PBlockSlot* slot = board().FindSlot(x, y);
    return std::string(slot->OverlayPath(PBlockSlot::E_OVERLAY::TurnMoving));
  };
  EXPECT_EQ(marker(0, 0), "Prefabs/Puzzle/Puzzle Object/P-Object (MovingWalk) Down");
  EXPECT_EQ(marker(0, 2), "Prefabs/Puzzle/Puzzle Object/P-Object (MovingWalk) Up");
  EXPECT_EQ(marker(1, 0), "Prefabs/Puzzle/Puzzle Object/P-Object (MovingWalk) Right");
  EXPECT_EQ(marker(2, 2), "Prefabs/Puzzle/Puzzle Object/P-Object (MovingWalk) Left");
  EXPECT_TRUE(board().FindSlot(0, 0)->turnMoving());
  EXPECT_EQ(board().FindSlot(0, 0)->slotTurnMoving, board().FindSlot(0, 1));
  PBlockSlot* exit = board().FindSlot(2, 2);
  EXPECT_TRUE(exit->m_IsWarp);
  EXPECT_TRUE(exit->warpOut());
  EXPECT_EQ(exit->searchSlotX, 1);
  EXPECT_EQ(exit->searchSlotY, 1);
  EXPECT_TRUE(board().FindSlot(1, 1)->warpIn());
  EXPECT_FALSE(board().FindSlot(0, 0)->warpIn()) << "a warp to a cell off the board is skipped";
  EXPECT_TRUE(board().FindSlot(1, 2)->missionArrive());
}

TEST_F(PBlockManagerTest, AWarpEntryNamingAHoleOrACellOffTheBoardIsSkippedWithALogLine) {
  PMapData source = PBoardFixture::Build("1 2 3\n4 . 6\n1 2 3");
  PBoardFixture::AddWarp(source, 0, 0, 1, 1);   // onto the hole
  PBoardFixture::AddWarp(source, 2, 0, 2, -1);  // off the board
  PBoardFixture::AddWarp(source, 0, 0, 2, 2);
  PMapData map;
  // Writing the map out and loading it again shows that bad entries, even the negative row,
  // survive the level format; they are dropped when the board is built.
  ASSERT_TRUE(map.LoadText("Map/1", LevelFileWriter::WriteText(source)));
  platform::DebugLogCapture log;
  Build(map);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains("the link from (0, 0) to (1, 1) names a hole or a cell off the board"));
  EXPECT_TRUE(log.Contains("the link from (2, 0) to (2, -1)"));
  EXPECT_FALSE(board().FindSlot(2, 0)->warpIn());
  EXPECT_TRUE(board().FindSlot(0, 0)->warpIn()) << "the good entry still applies";
  EXPECT_TRUE(board().FindSlot(2, 2)->m_IsWarp);
  EXPECT_EQ(board().FindSlot(2, 2)->searchSlotX, 0);
}

TEST_F(PBlockManagerTest, TilesCarryTheCornerCodesAndACheckerboardOfDecorations) {
  Build("1 2 3\n4 . 6\n1 2 3");
  std::vector<std::string> names;
  for (std::size_t i = 0; i < board().tilePanel()->childCount(); ++i) {
    names.push_back(board().tilePanel()->child(i).name());
  }
  // Three by three cells have 4 by 4 corners, stored first and row by row, so corner (x, y) is
  // child y * 4 + x. The decorations follow: five cells have an even x + y, less the hole at (1,
  // 1).
  ASSERT_EQ(names.size(), 16u + 4u);
  EXPECT_EQ(names[0], "Tile_0001(Clone)") << "top-left corner";
  EXPECT_EQ(names[5], "Tile_1110(Clone)") << "corner (1, 1), above the hole";
  EXPECT_EQ(names[15], "Tile_1000(Clone)") << "bottom-right corner";
  EXPECT_EQ(std::count(names.begin(), names.end(), "Tile_Deco(Clone)"), 4)
      << "cells with an even x + y, the hole left out";
  Build("1 2 3\n4 5 6\n1 2 3");
  Frames(1);  // the old board's tiles go at the end of the frame
  EXPECT_EQ(board().tilePanel()->child(5).name(), "Tile_1111(Clone)") << "an inner corner";
}

TEST_F(PBlockManagerTest, EachCornerCodeNamesItsFourCellsInOrder) {
  // No mirror or turn of this board is the board itself, so two characters of a code swapped
  // change some corner's code.
  Build("1 2 3\n. 5 6\n. . 3");
  // The digits stand for the cells at upper left, upper right, lower left and lower right of a
  // corner, 1 where a cell exists. Corner (1, 1) touches (0, 0), (1, 0), the hole (0, 1) and (1,
  // 1), hence 1101.
  const char* const expected[] = {"0001", "0011", "0011", "0010",  // corners of row 0
                                  "0100", "1101", "1111", "1010",  //
                                  "0000", "0100", "1101", "1010",  //
                                  "0000", "0000", "0100", "1000"};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(board().tilePanel()->child(i).name(), std::string("Tile_") + expected[i] + "(Clone)")
        << "corner (" << i % 4 << ", " << i / 4 << ")";
  }
}

TEST_F(PBlockManagerTest, ThePanelsTakeTheLayoutOfTheBoard) {
  world().FindComponent<platform::Camera>()->aspect = 0.5f;
  PMapData map = PBoardFixture::Build("b b b b b b b b b");
  // Passing true picks the event panel width of 456. With nine columns that gives a PosPuzzle of
  // 114 and a tile panel shifted left by half the scaled board, 205.2.
  ASSERT_TRUE(board().InitWithMap(map, true));
  const float s = 456.0f / 700;
  EXPECT_FLOAT_EQ(board().slotPanel()->transform().localScale().x, s);
  EXPECT_FLOAT_EQ(board().PosPuzzle(), s * 10 * 35 * 0.5f);
  EXPECT_FLOAT_EQ(board().tilePanel()->transform().localPosition().x, -s * 9 * 35);
}

TEST_F(PBlockManagerTest, ResetKeepsTheFixturesAndRebuildsEveryBlockWithNewColours) {
  PMapData map = PBoardFixture::Build("b_ b b b\nb b b b\nb b b b\nb b b b");
  PBoardFixture::AddWarp(map, 0, 0, 3, 3);
  PBoardFixture::AddMissionTarget(map, 2, 2);
  Build(map);
  std::vector<int> before;
  board().ForEachSlot([&](PBlockSlot& slot) { before.push_back(slot.item()->value); });
  // Temporary state is put on four slots by hand; Reset must clear it but leave the wall, the warp
  // and the mission target that came with the map.
  board().FindSlot(1, 1)->water(true);
  board().FindSlot(1, 2)->shield(true);
  board().FindSlot(2, 1)->fxSOS(true);
  board().FindSlot(3, 1)->wait = 2;
  board().Reset();
  std::vector<int> after;
  board().ForEachSlot([&](PBlockSlot& slot) { after.push_back(slot.item()->value); });
  EXPECT_NE(before, after);
  EXPECT_FALSE(board().FindSlot(1, 1)->water());
  EXPECT_FALSE(board().FindSlot(1, 2)->shield());
  EXPECT_FALSE(board().FindSlot(2, 1)->fxSOS());
  EXPECT_EQ(board().FindSlot(3, 1)->wait, 0);
  EXPECT_FALSE(board()._EnableSlotWall(0, 0, Wall::Bottom));
  EXPECT_TRUE(board().FindSlot(3, 3)->m_IsWarp);
  EXPECT_TRUE(board().FindSlot(2, 2)->missionArrive());
}

TEST_F(PBlockManagerTest, ChangeItemKeepsTheRatesAndCapsTheHitPointsOfTheOldBlock) {
  Build("b b b\nb b b\nb b b");
  board().map().header.zomebieHP = {6, 6, 6};
  PBlockItem* zombie = Put(1, 1, E::ZOMBIE1, 0);
  zombie->turnCount(3);
  // The new block inherits from the old one: the 6 hit points are cut to the box's maximum of 1,
  // while the attack rate and turn count pass through unchanged.
  PBlockItem* box = board().ChangeItem(zombie, E::BOX2, 0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(board().FindSlot(1, 1)->item(), box);
  EXPECT_EQ(box->hp(), 1) << "6 capped at the new maximum";
  EXPECT_EQ(box->attackRate, 80);
  EXPECT_EQ(box->turnCount(), 3);
  PBlockItem* pet = board().ChangeItem(box, E::Special_Bomb, 4);
  EXPECT_EQ(pet->value, 4) << "a colour given is kept";
  EXPECT_EQ(board().ChangeItem(pet, E::Special_Bomb, 4), pet);
  EXPECT_EQ(board().ChangeItem(nullptr, E::BLOCK, 1), nullptr);
  PBlockItem* grilled = Put(0, 0, E::GRILL, 2);
  EXPECT_TRUE(board().ChangeItem(grilled, E::Special_Horz, 2)->grill()) << "the grill stays";
}

TEST_F(PBlockManagerTest, BlockListsAndNeighbourQueriesSortBlocksByKind) {
  Build("1 2 z\ng 1 V\nw 1 k", {5, ""});
  // The 1 at (0, 0) is put on a board first, so of the three ones on the map (1, 1) and (1, 2) are
  // left for GetSameNormalItem.
  board().FindSlot(0, 0)->board(true);
  // The random draws use lists gathered here, so this has to run before them. With a single z on
  // the map the monster draw has one possible outcome.
  board().MakeRandomItem();
  EXPECT_EQ(board().GetRandomItemMonster(), Block(2, 0));
  const PSlotList ones = board().GetSameNormalItem(1, false);
  ASSERT_EQ(ones.size(), 2u) << "the pet on a board is left out";
  EXPECT_EQ(ones[0], board().FindSlot(1, 1));
  PSlotList specials;
  board().GetSpecialAllItem(specials);
  ASSERT_EQ(specials.size(), 1u);
  EXPECT_EQ(specials[0], board().FindSlot(2, 1));
  EXPECT_TRUE(board().FindWaterEnableSlot(0, 1));
  EXPECT_FALSE(board().FindWaterEnableSlot(2, 2));
  const PSlotList candy = board().FindCandyEnableSlot(1, 2);
  EXPECT_EQ(candy.size(), 2u) << "left and up; the candy on the right does not count";
  PBlockItem* drawn = board().GetRandomItemNormal(true);
  EXPECT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->type, PBlockItem::E_TYPE::Normal);
}

TEST_F(PBlockManagerTest, ABoardThatCannotFindItsPanelsBuildsNothingAndSaysSo) {
  engine().scenes().Register("Empty", [](platform::World&) {});
  // LoadScene queues the change and ApplyPendingLoad carries it out, leaving a world without the
  // panels InitWithMap looks for.
  engine().scenes().LoadScene("Empty");
  engine().scenes().ApplyPendingLoad();
  platform::DebugLogCapture log;
  EXPECT_FALSE(board().InitWithMap(PBoardFixture::Build("1 2\n3 4"), false));
  EXPECT_TRUE(log.Contains("panel"));
  EXPECT_EQ(board().FindSlot(0, 0), nullptr);
  EXPECT_FALSE(board().Init(999)) << "a missing level file";
}

TEST_F(PBlockManagerTest, TheBoardForgetsTheLevelScenesObjectsWhenTheSceneEnds) {
  Build("1 2\n3 4");
  ASSERT_NE(board().FindSlot(0, 0), nullptr);
  engine().scenes().LoadScene("Level");
  engine().scenes().ApplyPendingLoad();
  // Loading Level again destroys the slots of the old scene, so the board must drop its pointers
  // and size; lookups and MakeRandomItem then have to cope with an empty board.
  EXPECT_EQ(board().width(), 0);
  EXPECT_EQ(board().FindSlot(0, 0), nullptr);
  board().MakeRandomItem();
  EXPECT_EQ(board().GetRandomItemNormal(false), nullptr);
}

TEST_F(PBlockManagerTest, EveryTemplateTheBoardNamesResolves) {
  std::set<std::string> paths;
  // Walks the types with colours 1 to 6 and skips empty paths, which mean there is no template for
  // that pair. The set merges paths that do not depend on the colour.
  for (int type = 0; type < static_cast<int>(E::TOTAL); ++type) {
    for (int colour = 1; colour <= 6; ++colour) {
      const std::string path = PBlockTemplatePath::Path(static_cast<E>(type), colour);
      if (!path.empty()) {
        paths.insert(path);
      }
    }
  }
  // Stops before TurnMoving, whose path depends on the direction of the conveyor; those variants
  // come from MovingWalkPaths.
  for (int i = 0; i < static_cast<int>(PBlockSlot::E_OVERLAY::TurnMoving); ++i) {
    paths.insert(std::string(PBlockSlot::FixedOverlayPath(static_cast<PBlockSlot::E_OVERLAY>(i))));
  }
  for (std::string_view path : PBlockSlot::MovingWalkPaths()) {
    paths.insert(std::string(path));
  }
  for (const char* path :
       {"Prefabs/Puzzle/Obstacles/Obstacle (Grill)", "Prefabs/Puzzle/Zombie/Zombie Hp",
        "Prefabs/Puzzle/Puzzle Object/P-Object (PetMaker)", "Prefabs/Puzzle/Tile/Tile_Deco",
        "Prefabs/Puzzle/Tile/Tile_Wall_Horizon", "Prefabs/Puzzle/Tile/Tile_Wall_Vertical",
        "Prefabs/Puzzle/Tile/Tile_0000", "Prefabs/Puzzle/Tile/Tile_1111"}) {
    paths.insert(path);
  }
  // Shows that the type loop contributed its paths; without them the final loop could pass on the
  // other lists alone.
  EXPECT_TRUE(paths.contains("prefabs/Puzzle/Obstacles/Obstacle (Virus)"));
  for (const std::string& path : paths) {
    EXPECT_TRUE(engine().templates().Has(path)) << path;
  }
}

}  // namespace
