/*
 * Tests the parser that turns the text form of a level into map records. One test parses a
 * complete source and checks the values and positions it yields; the other feeds in broken sources
 * and looks for the expected message among the errors collected.
 */
#include <gtest/gtest.h>

#include "tools/LevelSource.h"

namespace {

using Type = PMapData::E_TYPE;

// Mixes the notations a source allows: names and plain numbers, TYPE:cap entries, x,y cells,
// from>to links and a dot for a hole. The board size is not given, so it has to come from the
// three grid rows.
constexpr const char* kSource = R"(# a small test board
moveCnt = 18
petCnt = 4
score = 1500
step = 100 150 200
missionType = PET1 VACCINE NONE
missionCnt = 10 1 0
zomebieHP = 4 0 0
booster = PetDelete Cross Total
counter = SPET1:2 VACCINE:1
bombTimerMin = 2
bombTimerMax = 5
wallVert = 0,0
wallHori = 1,1 2,1
missionDst = 1,2
foot = 0,1>0,2 0,2>0,1
warp = 2,0>2,2

grid:
BLOCK   .     ICE
BLOCK   ZOMBIE1 BLOCK
BLOCK   BLOCK 30
)";

TEST(LevelSourceTest, ParsesSettingsListsAndTheGridIntoTheRecords) {
  std::vector<std::string> errors;
  const std::optional<PMapData> map = LevelSource::Parse(kSource, errors);
  ASSERT_TRUE(map.has_value()) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(map->header.tileCnt, 3);
  EXPECT_EQ(map->header.moveCnt, 18);
  EXPECT_EQ(map->header.missionType,
            (std::vector{EMission::PET1, EMission::VACCINE, EMission::NONE}));
  // The source does not set this key, so the default applies: a start point for each of the three
  // board columns and none for the six beyond.
  EXPECT_EQ(map->header.isStartPoint,
            (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
  // The booster names resolve to their numbers: PetDelete is 0, Cross is 3 and Total is 10.
  EXPECT_EQ(map->extSetting.booster, (std::vector<std::int32_t>{0, 3, 10}));
  // Counters are indexed by cell type, and these two indexes are SPET1 and VACCINE.
  EXPECT_EQ(map->extSetting.counter[48], 2);
  EXPECT_EQ(map->extSetting.counter[23], 1);
  // The records span nine columns and nine rows even for a board of three, so a cell is at y * 9 +
  // x: the 30 in the last row, third column, is at 18 + 2.
  ASSERT_EQ(map->tiles.size(), 81u);
  EXPECT_EQ(map->tiles[1].val, 0);
  EXPECT_FALSE(map->tiles[1].active);
  EXPECT_EQ(map->tiles[2].val, static_cast<std::int32_t>(Type::ICE));
  EXPECT_EQ(map->tiles[9 + 1].val, static_cast<std::int32_t>(Type::ZOMBIE1));
  EXPECT_EQ(map->tiles[18 + 2].val, 30);
  EXPECT_EQ(map->tiles[3].val, 0);  // outside the board
  EXPECT_TRUE(map->wallVert[0].active);
  // The source writes x before y, so the wall at 2,1 is in row 1, column 2.
  EXPECT_TRUE(map->wallHori[9 + 2].active);
  EXPECT_FALSE(map->wallHori[0].active);
  EXPECT_EQ(map->tail, (std::vector{MapFileTail{true, 1, 2}}));
  // The two conveyor links come first and the warp follows them.
  ASSERT_EQ(map->tilesLink.size(), 3u);
  EXPECT_EQ(map->tilesLink[2], (Tile{2, 2, 0, static_cast<std::int32_t>(Type::WARP), true, 2, 2}));
}

TEST(LevelSourceTest, ReportsEveryMistakeWithItsLine) {
  // Line numbers in the messages count from 1 and include the settings above the grid. Booster has
  // no default, so it is given in each case except the one that tests its absence. Counter type 85
  // is one past the last valid index, 84.
  const std::pair<const char*, const char*> cases[] = {
      {"speed = 3\nbooster = 0 0 0\ngrid:\nBLOCK\n", "1: unknown key speed"},
      {"score = 1\nscore = 2\nbooster = 0 0 0\ngrid:\nBLOCK\n", "2: score is set twice"},
      {"step = 1 2\nbooster = 0 0 0\ngrid:\nBLOCK\n", "1: expected 3 values"},
      {"missionType = PET1 FLY NONE\nbooster = 0 0 0\ngrid:\nBLOCK\n", "\"FLY\" is not a value"},
      {"tutorial = yes\nbooster = 0 0 0\ngrid:\nBLOCK\n", "\"yes\" is not a value"},
      {"booster = 0 0 0\ngrid:\nBLOCK BLOCK\nBLOCK\n", "4: a grid row needs 2 cells"},
      {"booster = 0 0 0\ngrid:\nBLOCK FLOOR\nBLOCK ICE\n", "3: \"FLOOR\" is not a cell type"},
      {"grid:\nBLOCK\n", "booster is not set"},
      {"booster = 0 0 0\ntileCnt = 2\ngrid:\nBLOCK\n", "tileCnt does not match"},
      {"booster = 0 0 0\n", "the grid needs 1 to 9 rows"},
      {"booster = 0 0 0\nwallVert = 1;1\ngrid:\nBLOCK\n", "\"1;1\" is not a cell"},
      {"booster = 0 0 0\nfoot = 0,0-0,1\ngrid:\nBLOCK\n", "is not a link"},
      {"booster = 0 0 0\ncounter = SPET1\ngrid:\nBLOCK\n", "is not a TYPE:cap entry"},
      {"booster = 0 0 0\ncounter = 85:1\ngrid:\nBLOCK\n", "is not a TYPE:cap entry"},
      {"booster = 0 0 0\nmoveCnt 3\ngrid:\nBLOCK\n", "expected \"key = value\""},
  };
  for (const auto& [text, fragment] : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(LevelSource::Parse(text, errors).has_value()) << text;
    // The errors are joined before the search because the parser may report several, and the
    // expected one need not be first.
    std::string all;
    for (const std::string& error : errors) {
      all += error + "\n";
    }
    EXPECT_NE(all.find(fragment), std::string::npos) << text << "gave:\n" << all;
  }
}

}  // namespace
