/*
 * Checks how PMapData loads a level file and which levels PMapValidator accepts. A file is a row
 * of messages: four required ones, then the optional tail, extra settings, links and bomb range.
 * File writes them in whatever order a test asks for, and PMapData reads them back. A bad required
 * message or an invalid level must leave the object as it was, while a bad optional group falls
 * back to its defaults. The last tests build small boards from text and ask the validator about
 * warps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/DebugLog.h"
#include "platform/Resources.h"
#include "puzzle/PBoardFixture.h"
#include "puzzle/PMapValidator.h"
#include "support/ByteBuilder.h"
#include "support/LevelFixture.h"
#include "tools/LevelFileWriter.h"

namespace {

using testing_support::FullLevel;
using Type = PMapData::E_TYPE;

// One entry for each message File can write. Tiles and Links go through the same AddTiles call, so
// their place in the file is what tells them apart.
enum class Part { Header, Tiles, WallVert, WallHori, Tail, Ext, Links, Bomb };

constexpr Part kRequired[] = {Part::Header, Part::Tiles, Part::WallVert, Part::WallHori};
// This is the order of a complete file. Tests below take its first six entries, up to Ext, or its
// first seven, up to Links, so a part added in between would change what they cut off.
constexpr Part kAll[] = {Part::Header, Part::Tiles, Part::WallVert, Part::WallHori,
                         Part::Tail,   Part::Ext,   Part::Links,    Part::Bomb};

// The messages of a level file for the given parts, in the given order.
std::vector<std::uint8_t> File(const PMapData& map, std::span<const Part> parts) {
  LevelFileWriter writer;
  for (Part part : parts) {
    switch (part) {
      case Part::Header:
        writer.AddHeader(map.header);
        break;
      case Part::Tiles:
        writer.AddTiles(map.tiles);
        break;
      case Part::WallVert:
        writer.AddWalls(map.wallVert);
        break;
      case Part::WallHori:
        writer.AddWalls(map.wallHori);
        break;
      case Part::Tail:
        writer.AddTail(map.tail);
        break;
      case Part::Ext:
        writer.AddExtSetting(map.extSetting);
        break;
      case Part::Links:
        writer.AddTiles(map.tilesLink);
        break;
      case Part::Bomb:
        writer.AddBombTimer(map.bombTimer);
        break;
    }
  }
  return writer.bytes();
}

// The values an absent or failed optional group must have. Comparing with ExtSetting{} alone would
// follow a change of that struct's own defaults, so the three zero boosters are written out too.
void ExpectDefaultOptionalGroups(const PMapData& map) {
  EXPECT_TRUE(map.tail.empty());
  EXPECT_TRUE(map.tilesLink.empty());
  EXPECT_EQ(map.extSetting, ExtSetting{});
  EXPECT_EQ(map.extSetting.booster, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(map.bombTimer, (BombTimerSetting{-1, -1}));
}

TEST(PMapDataTest, ANewObjectHoldsTheDefaults) {
  const PMapData map;
  EXPECT_EQ(map.width, 0);
  EXPECT_TRUE(map.data.empty());
  EXPECT_TRUE(map.createItem.empty());
  EXPECT_EQ(map.header.isStartPoint.size(), 9u);
  EXPECT_EQ(map.extSetting.counter.size(), 85u);
  ExpectDefaultOptionalGroups(map);
}

TEST(PMapDataTest, EachPlaceReadsItsMissionCountAndStarStepAndAPlaceTheLevelLacksReadsNone) {
  PMapData map;
  // The lists are shorter than three: place 1 has a mission but no count and reads 0, places 2 and
  // -1 lie outside and read NONE and 0, and the third star step reads 0.
  map.missionType() = {EMission::PET3, EMission::ICE};
  map.missionCnt() = {7};
  map.step() = {40, 70};
  struct Case {
    int place;
    EMission mission;
    int count;
  };
  for (const Case& c : {Case{0, EMission::PET3, 7}, Case{1, EMission::ICE, 0},
                        Case{2, EMission::NONE, 0}, Case{-1, EMission::NONE, 0}}) {
    EXPECT_EQ(map.MissionAt(c.place), c.mission) << c.place;
    EXPECT_EQ(map.MissionCountAt(c.place), c.count) << c.place;
  }
  EXPECT_EQ(map.StarSteps(), (std::array<int, 3>{40, 70, 0}));
}

TEST(PMapDataTest, LoadsEveryGroupAndDerivesTheBoard) {
  const PMapData source = FullLevel();
  PMapData map;
  ASSERT_TRUE(map.LoadBytes("Map/1", File(source, kAll)));
  EXPECT_EQ(map.header, source.header);
  EXPECT_EQ(map.tiles, source.tiles);
  EXPECT_EQ(map.wallVert, source.wallVert);
  EXPECT_EQ(map.wallHori, source.wallHori);
  EXPECT_EQ(map.tail, source.tail);
  EXPECT_EQ(map.extSetting, source.extSetting);
  EXPECT_EQ(map.tilesLink, source.tilesLink);
  EXPECT_EQ(map.bombTimer, source.bombTimer);
  EXPECT_EQ(map.width, 9);
  EXPECT_EQ(map.height, 9);
  EXPECT_EQ(map.limit, 25);
  EXPECT_EQ(map.petCount, 5);
  EXPECT_EQ(map.score, 4000);
  EXPECT_EQ(map.rndSkillZombieHP, 12);
  EXPECT_EQ(map.mode, PMapData::E_MODE::TimeLimit);
  // createItem and data have no message of their own: the loader fills them from isStartPoint and
  // from the tiles. Cell (3, 3) is 3 * 9 + 3 = 30 in data.
  EXPECT_EQ(map.createItem, source.header.isStartPoint);
  EXPECT_EQ(map.data[3 * 9 + 3], Type::ROCK);
  EXPECT_EQ(map.data[0], Type::BLOCK);
  // The level's arrays are the header's own.
  map.step()[0] = 90;
  EXPECT_EQ(map.header.step[0], 90);
}

TEST(PMapDataTest, ASmallerBoardTakesTheFirstEntriesOfEachNineEntryRow) {
  PMapData source = FullLevel(7);
  // The file keeps nine entries a row even for a board of seven, so (6, 1) is entry 15 in the file
  // but cell 13 in data. Reading the file without the gaps would put entry 13, which is (4, 1),
  // there instead.
  source.tiles[1 * 9 + 6].val = static_cast<std::int32_t>(Type::ICE);  // (6, 1)
  PMapData map;
  ASSERT_TRUE(map.LoadBytes("Map/7", File(source, kAll)));
  ASSERT_EQ(map.data.size(), 49u);
  EXPECT_EQ(map.data[1 * 7 + 6], Type::ICE);
  EXPECT_EQ(map.data[3 * 7 + 3], Type::ROCK);
}

TEST(PMapDataTest, OnlyTheRequiredMessagesLeaveTheOptionalGroupsAtTheirDefaults) {
  PMapData map;
  ASSERT_TRUE(map.LoadBytes("Map/1", File(FullLevel(), kRequired)));
  ExpectDefaultOptionalGroups(map);
}

TEST(PMapDataTest, AGroupThatFailsAbandonsItsRestAndTheNextGroupReadsOn) {
  const PMapData source = FullLevel();
  struct Case {
    const char* name;
    std::vector<Part> parts;
    bool tail, ext, links, bomb;  // which groups come through
  };
  // There are three optional groups: A the tail, B the extra settings and the links, C the bomb
  // range. A group that meets the wrong message has still used it up. With the links omitted, B
  // keeps the settings it has read and spends the bomb range where the links belong, so C finds
  // the end of the file. With the bomb range alone, A spends it and nothing is left for B and C.
  const Case cases[] = {
      // Group A takes the ExtSetting message and fails on its class; group B finds the link
      // list where it wants an ExtSetting; group C reads the bomb range.
      {"tail omitted",
       {Part::Header, Part::Tiles, Part::WallVert, Part::WallHori, Part::Ext, Part::Links,
        Part::Bomb},
       false,
       false,
       false,
       true},
      {"links omitted",
       {Part::Header, Part::Tiles, Part::WallVert, Part::WallHori, Part::Tail, Part::Ext,
        Part::Bomb},
       true,
       true,
       false,
       false},
      {"a list of tiles where the tail belongs",
       {Part::Header, Part::Tiles, Part::WallVert, Part::WallHori, Part::Links, Part::Ext,
        Part::Links, Part::Bomb},
       false,
       true,
       true,
       true},
      {"bomb range only",
       {Part::Header, Part::Tiles, Part::WallVert, Part::WallHori, Part::Bomb},
       false,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    PMapData map;
    ASSERT_TRUE(map.LoadBytes("Map/1", File(source, c.parts))) << c.name;
    // The flags count in both directions: false demands that the group differs from the source,
    // whose optional groups do not hold the defaults.
    EXPECT_EQ(map.tail == source.tail, c.tail) << c.name;
    EXPECT_EQ(map.extSetting == source.extSetting, c.ext) << c.name;
    EXPECT_EQ(map.tilesLink == source.tilesLink, c.links) << c.name;
    EXPECT_EQ(map.bombTimer == source.bombTimer, c.bomb) << c.name;
  }
}

TEST(PMapDataTest, AFileCutInsideTheLinkListKeepsTheExtSettingAndDefaultsTheRest) {
  const PMapData source = FullLevel();
  const std::vector<std::uint8_t> upToExt =
      File(source, std::vector<Part>(std::begin(kAll), std::begin(kAll) + 6));
  std::vector<std::uint8_t> cut = File(source, kAll);
  // The length through the extra settings plus 40 bytes ends inside the message of the link list.
  cut.resize(upToExt.size() + 40);
  PMapData map;
  // A full level goes in first, so links and a bomb range left over from it would show up after
  // the second load.
  ASSERT_TRUE(map.LoadBytes("Map/1", File(FullLevel(), kAll)));
  ASSERT_TRUE(map.LoadBytes("Map/2", cut));
  EXPECT_EQ(map.extSetting, source.extSetting);
  EXPECT_TRUE(map.tilesLink.empty());
  EXPECT_EQ(map.bombTimer, (BombTimerSetting{-1, -1}));
}

TEST(PMapDataTest, ALevelLoadedAfterAnotherNeverInheritsItsOptionalGroups) {
  PMapData map;
  ASSERT_TRUE(map.LoadBytes("Map/1", File(FullLevel(), kAll)));
  PMapData second = FullLevel(7);
  second.header.moveCnt = 11;
  ASSERT_TRUE(map.LoadBytes("Map/2", File(second, kRequired)));
  EXPECT_EQ(map.limit, 11);
  EXPECT_EQ(map.width, 7);
  ExpectDefaultOptionalGroups(map);
}

// A failed load logs one line and leaves the object exactly as the previous load left it.
void ExpectFailureKeepsTheObject(const std::function<bool(PMapData&)>& load, const char* fragment) {
  // The object starts with a full level, so a failed load has something to spoil. The log capture
  // begins after this good load, so the one line counted below belongs to the failed one.
  PMapData map;
  ASSERT_TRUE(map.LoadBytes("Map/1", File(FullLevel(), kAll)));
  const PMapData before = map;
  platform::DebugLogCapture log;
  EXPECT_FALSE(load(map)) << fragment;
  ASSERT_EQ(log.lines().size(), 1u) << fragment;
  // The text is matched letter for letter as the loader writes it and includes the path, so each
  // caller has to load under the name Map/9.
  EXPECT_TRUE(log.Contains("PMapData:Load() expcetion Map/9 ")) << log.lines()[0];
  EXPECT_TRUE(log.Contains(fragment)) << log.lines()[0];
  EXPECT_EQ(map.header, before.header);
  EXPECT_EQ(map.tiles, before.tiles);
  EXPECT_EQ(map.tail, before.tail);
  EXPECT_EQ(map.data, before.data);
  EXPECT_EQ(map.width, before.width);
}

TEST(PMapDataTest, TextThatIsNotBase64FailsWithTheErrorLine) {
  ExpectFailureKeepsTheObject([](PMapData& map) { return map.LoadText("Map/9", "not base64!"); },
                              "not Base64");
}

// A tile list whose second entry is a wall, written without member types.
std::vector<std::uint8_t> TileListWithAWall() {
  // The list announces two entries. The first gives the seven Tile members in the order of their
  // names: idx, x and y are 0, val is 30, active is 1 and both links are -1. The second is a Wall
  // with idx 1, x 1, y 0 and active 0. The two values after it are the list's own _size and
  // _version.
  testing_support::ByteBuilder bytes;
  bytes.U8(0).I32(1).I32(-1).I32(1).I32(0);
  bytes.U8(12).I32(2).Str("Assembly-CSharp");
  bytes.U8(2).I32(1).Str("System.Collections.Generic.List`1[[Tile, Assembly-CSharp]]").I32(3);
  bytes.Str("_items").Str("_size").Str("_version");
  bytes.U8(16).I32(3).I32(2);
  bytes.U8(3).I32(4).Str("Tile").I32(7);
  for (const char* name : {"idx", "x", "y", "val", "active", "linkX", "linkY"}) {
    bytes.Str(name);
  }
  bytes.I32(2);
  for (std::int32_t value : {0, 0, 0, 30}) {
    bytes.U8(8).U8(8).I32(value);
  }
  bytes.U8(8).U8(1).U8(1).U8(8).U8(8).I32(-1).U8(8).U8(8).I32(-1);
  bytes.U8(3).I32(5).Str("Wall").I32(4).Str("idx").Str("x").Str("y").Str("active").I32(2);
  bytes.U8(8).U8(8).I32(1).U8(8).U8(8).I32(1).U8(8).U8(8).I32(0).U8(8).U8(1).U8(0);
  bytes.U8(8).U8(8).I32(2).U8(8).U8(8).I32(2).U8(11);
  return bytes.bytes;
}

TEST(PMapDataTest, AFailureInARequiredMessageChangesNothing) {
  const PMapData source = FullLevel();
  ExpectFailureKeepsTheObject(
      [&](PMapData& map) {
        // The tail stands where the first wall list belongs, so header and tiles have already been
        // read when the load fails, and still none of it may reach the object.
        const Part parts[] = {Part::Header, Part::Tiles, Part::Tail, Part::WallHori};
        return map.LoadBytes("Map/9", File(source, parts));
      },
      "expected a list of Wall");
  ExpectFailureKeepsTheObject(
      [&](PMapData& map) {
        std::vector<std::uint8_t> bytes = File(source, kRequired);
        // One byte short at the very end: the failure comes in the last required message, with
        // three whole ones before it.
        bytes.pop_back();
        return map.LoadBytes("Map/9", bytes);
      },
      "unexpected end of data");
  ExpectFailureKeepsTheObject(
      [&](PMapData& map) {
        const Part parts[] = {Part::Tiles, Part::Tiles, Part::WallVert, Part::WallHori};
        return map.LoadBytes("Map/9", File(source, parts));
      },
      "expected a MapFileHeader");
  ExpectFailureKeepsTheObject(
      [&](PMapData& map) {
        const Part parts[] = {Part::Header};
        // The header is good and the message after it is a list of tiles as expected, so the
        // failure comes from the list's second entry. The walls are absent, but the load does not
        // get that far.
        std::vector<std::uint8_t> bytes = File(source, parts);
        const std::vector<std::uint8_t> tiles = TileListWithAWall();
        bytes.insert(bytes.end(), tiles.begin(), tiles.end());
        return map.LoadBytes("Map/9", bytes);
      },
      "List._items holds an entry of another class");
}

TEST(PMapDataTest, RejectsLevelsTheBoardCannotBeBuiltFrom) {
  using Mutation = std::function<void(PMapData&)>;
  // Sets a cell by its place in the file's nine-entry rows; (5, 5) is entry 5 * 9 + 5 = 50.
  const auto cell = [](PMapData& map, std::int32_t x, std::int32_t y, Type type) {
    map.tiles[static_cast<std::size_t>(y * 9 + x)].val = static_cast<std::int32_t>(type);
  };
  // Each case spoils a level that otherwise loads and names text the log line must hold. The
  // messages stay readable here, so the refusal comes from checking their values. tileCnt and
  // petCnt are tried on both sides of their range, with 0 and 10 and with 1 and 7. Zombies are
  // checked across two places: one case takes away the hit points of kind 1, the other sets a
  // counter for kind 3, which has none.
  const std::pair<Mutation, const char*> cases[] = {
      {[](PMapData& m) { m.header.tileCnt = 0; }, "tileCnt 0"},
      {[](PMapData& m) { m.header.tileCnt = 10; }, "tileCnt 10"},
      {[](PMapData& m) { m.header.petCnt = 1; }, "petCnt 1"},
      {[](PMapData& m) { m.header.petCnt = 7; }, "petCnt 7"},
      {[](PMapData& m) { m.header.score = 0; }, "score 0"},
      {[](PMapData& m) { m.header.moveCnt = 0; }, "moveCnt 0 is below 1"},
      {[](PMapData& m) { m.header.moveCnt = -1; }, "moveCnt -1 is below 1"},
      {[](PMapData& m) {
         m.bombTimer = {5, 4};
       },
       "bombTimerMin"},
      {[](PMapData& m) { m.header.step.pop_back(); }, "step has 2 entries"},
      {[](PMapData& m) { m.header.isStartPoint.pop_back(); }, "isStartPoint has 8"},
      {[](PMapData& m) { m.header.zombiePeriod.push_back(1); }, "zombiePeriod has 4"},
      {[](PMapData& m) { m.extSetting.booster.pop_back(); }, "booster has 2"},
      {[](PMapData& m) { m.extSetting.counter.pop_back(); }, "counter has 84"},
      {[](PMapData& m) { m.tiles.resize(80); }, "the board needs 81"},
      {[&](PMapData& m) { cell(m, 5, 5, Type::MISSION_DST); }, "cell (5, 5) has type 3"},
      {[&](PMapData& m) { cell(m, 0, 0, static_cast<Type>(12)); }, "cell (0, 0) has type 12"},
      {[](PMapData& m) { m.header.missionType[2] = static_cast<EMission>(42); }, "missionType 42"},
      {[](PMapData& m) { m.header.zomebieHP[0] = 0; }, "kind 1 have no hit points"},
      {[](PMapData& m) { m.extSetting.counter[static_cast<std::size_t>(Type::ZOMBIE3)] = 1; },
       "kind 3 have no hit points"},
      {[](PMapData& m) {
         // Columns run from 0 to 8 on this board, so x = 9 is the first one past its edge.
         m.tail.push_back({true, 9, 0});
       },
       "mission target (9, 0)"},
      {[&](PMapData& m) { cell(m, 4, 8, Type::NONE); }, "mission target (4, 8)"},
      {[](PMapData& m) { m.tilesLink[0].linkX = -1; },
       "conveyor from (0, 8) to (-1, 8) names a hole or a cell off the board"},
      {[](PMapData& m) { m.tilesLink[3].linkX = 2; }, "does not form a closed loop"},
      {[](PMapData& m) {
         m.tilesLink[2].linkX = 1;  // two conveyors now lead into (1, 8)
         m.tilesLink[2].linkY = 8;
       },
       "conveyor from (1, 7) does not form a closed loop"},
      {[](PMapData& m) { m.tilesLink.push_back(m.tilesLink[0]); }, "listed twice"},
  };
  for (const auto& [mutate, fragment] : cases) {
    // A fresh level for each case keeps the changes from adding up; with two errors in one level
    // the log line could name the wrong one.
    PMapData source = FullLevel();
    mutate(source);
    ExpectFailureKeepsTheObject(
        [&](PMapData& map) { return map.LoadBytes("Map/9", File(source, kAll)); }, fragment);
  }
}

TEST(PMapDataTest, AcceptsHolesIgnoredLinkEntriesAndInactiveWallsAnywhere) {
  PMapData source = FullLevel();
  source.tiles[0].val = static_cast<std::int32_t>(Type::NONE);
  // The target (99, 99) is far off the board. A conveyor leading there would be refused, like the
  // one to (-1, 8) above, but this entry has the type ICE and its target does not count.
  source.tilesLink.push_back(Tile{5, 3, 3, static_cast<std::int32_t>(Type::ICE), true, 99, 99});
  // An inactive wall may name a cell that does not exist: the last index of a nine by nine board
  // is 80.
  source.wallVert.push_back(Wall{81, 40, 40, false});
  PMapData map;
  EXPECT_TRUE(map.LoadBytes("Map/1", File(source, kAll)));
  EXPECT_EQ(map.data[0], Type::NONE);
}

// A message assembled by hand in the untyped form, with every value as its own record.
std::vector<std::uint8_t> UntypedBombTimer(std::int32_t min, std::int32_t max) {
  testing_support::ByteBuilder bytes;
  bytes.U8(0).I32(1).I32(-1).I32(1).I32(0);
  bytes.U8(12).I32(2).Str("Assembly-CSharp");
  // The two names come first and the values follow in the same order, so min goes to bombTimerMin
  // and max to bombTimerMax.
  bytes.U8(3).I32(1).Str("BombTimerSetting").I32(2).Str("bombTimerMin").Str("bombTimerMax");
  bytes.I32(2).U8(8).U8(8).I32(min).U8(8).U8(8).I32(max).U8(11);
  return bytes.bytes;
}

TEST(PMapDataTest, ReadsRecordsWrittenWithoutMemberTypes) {
  const PMapData source = FullLevel();
  // Seven parts leave the bomb range off and the handmade message takes its place. One file thus
  // mixes both forms, and the 2 and 9 checked below can come only from the appended bytes.
  std::vector<std::uint8_t> bytes = File(source, std::vector<Part>(kAll, kAll + 7));
  const std::vector<std::uint8_t> bomb = UntypedBombTimer(2, 9);
  bytes.insert(bytes.end(), bomb.begin(), bomb.end());
  PMapData map;
  ASSERT_TRUE(map.LoadBytes("Map/1", bytes));
  EXPECT_EQ(map.bombTimer, (BombTimerSetting{2, 9}));
}

// Gives a test a resource folder on disk with one level in it, Map/1.txt. The folder is named
// after the running test, so tests of this class do not share files.
class PMapDataResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("mossbury-map-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root / "Map");
    // A byte-order mark, line breaks and spaces around the Base64 text are all skipped.
    const std::string text = LevelFileWriter::WriteText(FullLevel());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a test reads it. The text needs at least 100 characters, as substr throws when its
    // start lies past the end.
    std::ofstream(root / "Map/1.txt")
        << "\xEF\xBB\xBF" << text.substr(0, 100) << "\r\n  " << text.substr(100) << "\n";
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::filesystem::path root;
};

TEST_F(PMapDataResourceTest, LoadsByResourcePathAndAMissingLevelFailsSilently) {
  platform::Resources resources(root);
  PMapData map;
  platform::DebugLogCapture log;
  EXPECT_TRUE(map.Load(resources, "Map/1"));
  EXPECT_EQ(map.width, 9);
  // A missing file is no error worth a log line: the load returns false and the level read before
  // stays.
  EXPECT_FALSE(map.Load(resources, "Map/2"));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(map.width, 9);
  // The path leads to the level that loaded above, yet it is refused. The log was checked before
  // this call, so the test does not settle whether this refusal writes a line.
  EXPECT_FALSE(map.Load(resources, "Map/../Map/1"));
}

}  // namespace

namespace {

// A warp is refused when a block that leaves its exit can fall back to its entrance. Take holes on
// the left and a warp from (0, 2) to (1, 0): a block drops from (1, 0) to (1, 1), slides past the
// hole at (0, 1) into (0, 2) and is back at (1, 0). The cases with a wall break one step of such a
// chain and must pass.
TEST(PMapValidatorTest, FallsThatComeBackRoundToACellAreRefused) {
  // Every way a falling block can go: straight down, diagonally down past a hole, and from a
  // warp entrance to its exit. Only a warp can lead back up.
  struct Case {
    const char* what;
    // Rows are written from the top, and cells are named (x, y). A dot is a hole, an underscore
    // puts a wall under its cell, and a bar puts one to its right.
    const char* grid;
    // One digit for each column; a 1 puts a pet maker at its top, which keeps a warp from
    // delivering there.
    const char* makers;
    int fromX, fromY, toX, toY;
    const char* loop;  // the cells of the loop, or nullptr
  };
  constexpr const char* kFull = "1 2 3\n2 3 1\n3 1 2";
  constexpr const char* kHolesLeft = ". 1 2\n. 3 4\n1 2 3";
  constexpr const char* kHolesRight = "1 2 .\n3 4 .\n1 2 3";
  const Case cases[] = {
      {"a warp from the top row down into another column", kFull, "000", 0, 0, 2, 2, nullptr},
      {"a warp from the bottom of a column to its top", kFull, "000", 0, 2, 0, 0,
       "(0, 0), (0, 1), (1, 1), (0, 2)"},
      {"a warp from a cell below the exit's column", kFull, "000", 1, 2, 1, 1, "(1, 1), (1, 2)"},
      {"a pet maker on the exit takes no block", kFull, "100", 0, 2, 0, 0, nullptr},
      {"the exit feeds the entrance from up-right", kHolesLeft, "000", 0, 2, 1, 0,
       "(1, 0), (1, 1), (0, 2)"},
      {"the exit feeds the entrance from up-left", kHolesRight, "000", 2, 2, 1, 0,
       "(1, 0), (1, 1), (2, 2)"},
      {"a wall under the up-right cell", ". 1 2\n. 3_ 4\n1 2 3", "000", 0, 2, 1, 0, nullptr},
      {"a wall left of the up-right cell", ". 1 2\n.| 3 4\n1 2 3", "000", 0, 2, 1, 0, nullptr},
      {"a wall right of the up-left cell", "1 2 .\n3 4| .\n1 2 3", "000", 2, 2, 1, 0, nullptr},
      {"a wall under the up-left cell", "1 2 .\n3 4_ .\n1 2 3", "000", 2, 2, 1, 0, nullptr},
      {"a wall over the cell below the exit", "1 2_ 3\n2 3 1\n3 1 2", "000", 1, 2, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    PMapData map = PBoardFixture::Build(c.grid, {5, c.makers});
    PBoardFixture::AddWarp(map, c.fromX, c.fromY, c.toX, c.toY);
    const std::vector<std::string> errors = PMapValidator::Errors(map);
    if (c.loop == nullptr) {
      // The message is put together only when the check fails, so front() is not called on an
      // empty list.
      EXPECT_TRUE(errors.empty()) << c.what << ": " << errors.front();
    } else {
      ASSERT_EQ(errors.size(), 1u) << c.what;
      EXPECT_EQ(errors[0], std::string("the refill chain through ") + c.loop + " loops") << c.what;
    }
  }
}

TEST(PMapValidatorTest, WarpEntriesTheBoardSkipsAreNamedButDoNotMakeALevelInvalid) {
  PMapData map = PBoardFixture::Build("1 2 3\n4 . 6\n1 2 3");
  // The first warp ends in the hole at (1, 1) and the second in row 9 of a board with three rows,
  // so both are named as skipped. The third joins two real cells and must not be listed. A
  // conveyor with such a target, by contrast, makes its level invalid.
  PBoardFixture::AddWarp(map, 0, 0, 1, 1);
  PBoardFixture::AddWarp(map, 0, 0, 0, 9);
  PBoardFixture::AddWarp(map, 1, 0, 1, 2);
  EXPECT_TRUE(PMapValidator::Errors(map).empty());
  EXPECT_EQ(PMapValidator::SkippedWarps(map),
            (std::vector<std::string>{
                "warp from (0, 0) to (1, 1) names a hole or a cell off the board",
                "warp from (0, 0) to (0, 9) names a hole or a cell off the board"}));
}

}  // namespace
