/*
 * Runs the level tool through its command entry point on files in a folder of the test's own, and
 * judges it by exit code, its two output streams and the files it leaves. Exit code 0 means
 * success, 1 that a file, plan or stage was refused, and 2 a malformed command line. A separate
 * table test breaks a valid level in one place at a time and gives the same text to the game's
 * loader and to the checker, which ties the checker to the game's verdict plus some stricter
 * rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/DebugLog.h"
#include "puzzle/PBoardFixture.h"
#include "support/LevelFixture.h"
#include "tools/LevelChecker.h"
#include "tools/LevelFileWriter.h"
#include "tools/LevelTool.h"

namespace {

// A valid 2 by 2 level. Other tests make bad ones by replacing exact pieces of this text, so a
// change of wording or spacing here must be carried over to them.
constexpr const char* kSource = R"(moveCnt = 15
petCnt = 3
score = 900
step = 100 150 200
missionType = PET1 NONE NONE
missionCnt = 9 0 0
booster = PetDelete Total Total
bombTimerMin = 3
bombTimerMax = 4
missionDst = 1,1
grid:
BLOCK BLOCK
BLOCK BLOCK
)";

class LevelToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture running in parallel processes
    // do not share a folder.
    dir = std::filesystem::temp_directory_path() /
          ("mossbury-levelc-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = dir / name;
    std::ofstream(file) << text;
    return file.string();
  }

  // Both streams are emptied first, so the assertions after a call see the output of that call
  // alone.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return LevelTool::Run(args, out, err);
  }

  std::filesystem::path dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(LevelToolTest, CompilesChecksAndDumpsALevel) {
  const std::string source = Write("level.txt", kSource);
  const std::string level = (dir / "1.txt").string();
  ASSERT_EQ(Run({"compile", source, level}), 0) << err.str();
  // No temporary file may be left beside the finished level.
  EXPECT_FALSE(std::filesystem::exists(level + ".tmp"));

  EXPECT_EQ(Run({"check", level}), 0) << err.str();
  EXPECT_EQ(out.str(), level + ": ok\n");

  ASSERT_EQ(Run({"dump", level}), 0) << err.str();
  const nlohmann::json dump = nlohmann::json::parse(out.str());
  // The dump holds the values the game works with, such as width and data, next to the raw records
  // they come from, such as header and tiles.
  for (const char* key :
       {"width", "height", "createItem", "data", "limit", "petCount", "score", "step",
        "missionType", "missionCnt", "rndSkillZombieHP", "header", "tiles", "wallVert", "wallHori",
        "tail", "extSetting", "tilesLink", "bombTimer"}) {
    EXPECT_TRUE(dump.contains(key)) << key;
  }
  EXPECT_EQ(dump["width"], 2);
  // Data covers just the 2 by 2 board, four BLOCK cells of value 30, while the tiles checked below
  // keep all 81 records.
  EXPECT_EQ(dump["data"], nlohmann::json::array({30, 30, 30, 30}));
  EXPECT_EQ(dump["missionType"], nlohmann::json::array({1, 0, 0}));
  EXPECT_EQ(dump["header"]["tileCnt"], 2);
  EXPECT_EQ(dump["tiles"].size(), 81u);
  EXPECT_EQ(dump["tiles"][1]["val"], 30);
  EXPECT_EQ(dump["tail"][0]["missionDstX"], 1);
  // PetDelete is 0 and Total is 10.
  EXPECT_EQ(dump["extSetting"]["booster"], nlohmann::json::array({0, 10, 10}));
  EXPECT_EQ(dump["bombTimer"]["bombTimerMax"], 4);
}

TEST_F(LevelToolTest, CompileRefusesWhatTheGameOrOurOwnRulesReject) {
  // Each pair is a piece of the valid source and its replacement. The target 2,2 is off a 2 by 2
  // board, whose cells run from 0 to 1. The last pair removes the start points and warps the
  // bottom of column 0 to its top, so nothing can feed that column from outside.
  const std::pair<std::string, std::string> cases[] = {
      {"petCnt = 3", "petCnt = 2"},
      {"missionType = PET1 NONE NONE", "missionType = PET1 ARROW NONE"},
      {"missionType = PET1 NONE NONE", "missionType = PET1 ZOMBIE NONE"},
      {"bombTimerMin = 3\nbombTimerMax = 4\nmissionDst = 1,1\ngrid:\nBLOCK",
       "bombTimerMin = 0\nbombTimerMax = 4\nmissionDst = 1,1\ngrid:\nBOMB"},
      {"moveCnt = 15", "moveCnt = -1"},
      {"score = 900", "score = 0"},
      {"missionDst = 1,1", "missionDst = 2,2"},
      {"missionDst = 1,1", "missionDst = 1,1\nwarp = 0,0>0,5"},
      {"missionDst = 1,1",
       "missionDst = 1,1\nwarp = 0,1>0,0\n"
       "isStartPoint = false false false false false false false false false"},
  };
  for (const auto& [from, to] : cases) {
    std::string text = kSource;
    // Changes the first match. A piece that is no longer in the source makes find return npos, and
    // replace then throws instead of quietly testing an unbroken level.
    text.replace(text.find(from), from.size(), to);
    const std::string target = (dir / "bad.txt").string();
    EXPECT_EQ(Run({"compile", Write("bad-source.txt", text), target}), 1) << to;
    EXPECT_FALSE(err.str().empty()) << to;
    // A refused source must leave no level file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(target)) << to;
  }
}

// Every rule of a level file, on one valid level broken in one place: the tool refuses what the
// game refuses and accepts what the game plays, but for the tool's own rules on top.
TEST(LevelCheckerTest, TheToolGivesTheGamesVerdictOnEveryRuleAndAddsOnlyItsOwn) {
  using Type = PMapData::E_TYPE;
  // Indexes the nine-wide tile records, so (5, 5) is entry 50.
  const auto cell = [](PMapData& map, std::int32_t x, std::int32_t y, Type type) {
    map.tiles[static_cast<std::size_t>(y * 9 + x)].val = static_cast<std::int32_t>(type);
  };
  // Returns a reference, so a case can assign the drop limit of a type directly.
  const auto counter = [](PMapData& map, Type type) -> std::int32_t& {
    return map.extSetting.counter[static_cast<std::size_t>(type)];
  };
  // A case carries both verdicts because they may differ in one direction: the tool may refuse
  // what the game plays, but no case has it pass what the game refuses.
  struct Case {
    const char* rule;
    std::function<void(PMapData&)> mutate;
    bool game;  // the game loads and plays it
    bool tool;  // the tool passes it
  };
  const Case cases[] = {
      {"a valid level", [](PMapData&) {}, true, true},
      {"tileCnt 0", [](PMapData& m) { m.header.tileCnt = 0; }, false, false},
      {"tileCnt 10", [](PMapData& m) { m.header.tileCnt = 10; }, false, false},
      {"petCnt 1", [](PMapData& m) { m.header.petCnt = 1; }, false, false},
      {"petCnt 7", [](PMapData& m) { m.header.petCnt = 7; }, false, false},
      {"petCnt 2 (the tool's own rule)", [](PMapData& m) { m.header.petCnt = 2; }, true, false},
      {"petCnt 6", [](PMapData& m) { m.header.petCnt = 6; }, true, true},
      {"moveCnt -1", [](PMapData& m) { m.header.moveCnt = -1; }, false, false},
      {"moveCnt 0", [](PMapData& m) { m.header.moveCnt = 0; }, false, false},
      {"moveCnt 1", [](PMapData& m) { m.header.moveCnt = 1; }, true, true},
      {"score 0", [](PMapData& m) { m.header.score = 0; }, false, false},
      {"score 1", [](PMapData& m) { m.header.score = 1; }, true, true},
      {"bomb range 5 to 4",
       [](PMapData& m) {
         // The lowest value is above the highest, which is refused even though the level has no
         // time bombs.
         m.bombTimer = {5, 4};
       },
       false, false},
      {"no bomb range and no time bombs",
       [](PMapData& m) {
         m.bombTimer = {-1, -1};
       },
       true, true},
      {"bomb range 0 to 4 and no time bombs",
       [](PMapData& m) {
         // A lowest value of 0 is accepted here because no bomb can appear; the two cases below
         // show that it matters once one can.
         m.bombTimer = {0, 4};
       },
       true, true},
      {"no bomb range and a BOMB cell (the tool's own rule)",
       [&](PMapData& m) {
         m.bombTimer = {-1, -1};
         cell(m, 0, 0, Type::BOMB);
       },
       true, false},
      {"bomb range 0 to 4 and BOMB drops (the tool's own rule)",
       [&](PMapData& m) {
         // No bomb is on the board at the start, but a drop limit above zero means that one can
         // fall in later, so the range has to be usable.
         m.bombTimer = {0, 4};
         counter(m, Type::BOMB) = 2;
       },
       true, false},
      {"bomb range 1 to 1 and a BOMB cell",
       [&](PMapData& m) {
         // The smallest range that serves a bomb: both ends equal and at 1.
         m.bombTimer = {1, 1};
         cell(m, 0, 0, Type::BOMB);
       },
       true, true},
      {"step of 2", [](PMapData& m) { m.header.step.pop_back(); }, false, false},
      {"isStartPoint of 8", [](PMapData& m) { m.header.isStartPoint.pop_back(); }, false, false},
      {"booster of 2", [](PMapData& m) { m.extSetting.booster.pop_back(); }, false, false},
      {"counter of 84", [](PMapData& m) { m.extSetting.counter.pop_back(); }, false, false},
      {"tiles short of the board", [](PMapData& m) { m.tiles.resize(80); }, false, false},
      {"a cell without a block", [&](PMapData& m) { cell(m, 5, 5, Type::MISSION_DST); }, false,
       false},
      {"missionType 42", [](PMapData& m) { m.header.missionType[2] = static_cast<EMission>(42); },
       false, false},
      {"missionType ARROW (the tool's own rule)",
       [](PMapData& m) { m.header.missionType[2] = EMission::ARROW; }, true, false},
      {"missionType ZOMBIE (the tool's own rule)",
       [](PMapData& m) { m.header.missionType[2] = EMission::ZOMBIE; }, true, false},
      {"zombies on the board without hit points", [](PMapData& m) { m.header.zomebieHP[0] = 0; },
       false, false},
      {"zombie drops without hit points", [&](PMapData& m) { counter(m, Type::ZOMBIE3) = 1; },
       false, false},
      {"a mission target off the board",
       [](PMapData& m) {
         // Columns run from 0 to 8, so 9 is just past the edge.
         m.tail.push_back({true, 9, 0});
       },
       false, false},
      {"a mission target on a hole", [&](PMapData& m) { cell(m, 4, 8, Type::NONE); }, false, false},
      {"an open conveyor chain", [](PMapData& m) { m.tilesLink[3].linkX = 2; }, false, false},
      {"a conveyor cell listed twice", [](PMapData& m) { m.tilesLink.push_back(m.tilesLink[0]); },
       false, false},
      {"a refill chain that loops",  // column 7 has no pet maker: its bottom feeds its top
       [](PMapData& m) { PBoardFixture::AddWarp(m, 7, 8, 7, 0); }, false, false},
      {"a warp off the board (the tool's own rule)",
       [](PMapData& m) { PBoardFixture::AddWarp(m, 5, 0, 5, 9); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // A new level for each case keeps one mutation from leaking into the next.
    PMapData level = testing_support::FullLevel();
    c.mutate(level);
    // The level goes through the file text, so the game and the tool judge identical input and the
    // writer has to carry the broken values unchanged.
    const std::string text = LevelFileWriter::WriteText(level);
    platform::DebugLogCapture log;
    PMapData game;
    EXPECT_EQ(game.LoadText("Map/9", text), c.game);
    const LevelChecker::Result tool = LevelChecker::Check("Map/9", text);
    // Loading and passing are separate results: a level that breaks one of the tool's own rules
    // still counts as loaded but has errors.
    EXPECT_EQ(tool.loaded, c.game) << "the tool loads a level as the game does";
    EXPECT_EQ(tool.errors.empty(), c.tool) << (tool.errors.empty() ? "" : tool.errors[0]);
  }
}

TEST_F(LevelToolTest, CheckReportsEveryBadFileAndGoesOn) {
  std::vector<std::string> errors;
  std::string weak = kSource;
  // The length 10 covers the whole of the old setting, and the 9 below covers the first two
  // mission names; both must change with the text they replace.
  weak.replace(weak.find("petCnt = 3"), 10, "petCnt = 2");
  weak.replace(weak.find("PET1 NONE"), 9, "ARROW NONE");
  // The game plays it; only our own rules refuse it, and both of its faults are reported.
  ASSERT_FALSE(LevelTool::CompileSource("weak", weak, errors).has_value());
  EXPECT_EQ(errors.size(), 2u);

  const std::string good = (dir / "good.txt").string();
  ASSERT_EQ(Run({"compile", Write("src.txt", kSource), good}), 0);
  const std::string broken = Write("broken.txt", "AAEAAAD/////");
  // The broken file comes first on purpose: the good one after it must still be checked and
  // reported, and so must the missing one at the end. One bad file is enough for exit code 1.
  EXPECT_EQ(Run({"check", broken, good, (dir / "missing.txt").string()}), 1);
  EXPECT_NE(err.str().find("broken.txt: "), std::string::npos);
  EXPECT_NE(err.str().find("missing.txt: cannot read"), std::string::npos);
  // Failures go to the error stream, so the normal output holds the good file's line alone.
  EXPECT_EQ(out.str(), good + ": ok\n");
  EXPECT_EQ(Run({"dump", broken}), 1);
}

TEST_F(LevelToolTest, CheckRefusesFallsThatNeverEndAndWarpsTheGameWouldSkip) {
  // The exit (1, 0) feeds (1, 1), which slides diagonally into the entrance (0, 2).
  PMapData loop = PBoardFixture::Build(". 1 2\n. 3 4\n1 2 3", {5, "000"});
  loop.bombTimer = {3, 4};
  // The arguments are the entrance and then the exit. This link closes the ring, sending what
  // reaches (0, 2) back to (1, 0).
  PBoardFixture::AddWarp(loop, 0, 2, 1, 0);
  const std::string looping = Write("loop.txt", LevelFileWriter::WriteText(loop));
  EXPECT_EQ(Run({"check", looping}), 1);
  // The message must list the cells in the order of the falls, starting at the warp's exit.
  EXPECT_NE(err.str().find("the refill chain through (1, 0), (1, 1), (0, 2) loops"),
            std::string::npos)
      << err.str();

  // The dot makes the middle cell (1, 1) a hole, and the warp added below leads into it.
  PMapData skipped = PBoardFixture::Build("1 2 3\n4 . 6\n1 2 3");
  skipped.bombTimer = {3, 4};
  PBoardFixture::AddWarp(skipped, 1, 0, 1, 1);
  const std::string skipping = Write("skip.txt", LevelFileWriter::WriteText(skipped));
  EXPECT_EQ(Run({"check", skipping}), 1);
  EXPECT_NE(err.str().find("warp from (1, 0) to (1, 1) names a hole"), std::string::npos)
      << err.str();
}

// A plan writes every source and level file, or, when one stage fails, nothing at all.
TEST_F(LevelToolTest, PlanWritesEveryStageOrNone) {
  // The defaults block applies to both stages, so the single line \"stages 1-2\" is enough to
  // define two levels.
  const std::string plan =
      "defaults\n  booster = Total Total Total\n  bombTimerMin = 3\n  bombTimerMax = 4\n"
      "  board = square 5\n  colours = 4\n  missions = PET:8\n  moves = auto\n  score = 100\n"
      "stages 1-2\n";
  std::filesystem::create_directories(dir / "levels");
  std::filesystem::create_directories(dir / "Map");
  const std::string levels = (dir / "levels").string();
  const std::string maps = (dir / "Map").string();
  ASSERT_EQ(Run({"plan", Write("plan.txt", plan), levels, maps}), 0) << err.str();
  // Each stage must have both its compiled level, which also has to pass the check, and its
  // source.
  for (const char* stage : {"1.txt", "2.txt"}) {
    EXPECT_EQ(Run({"check", (dir / "Map" / stage).string()}), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "levels" / stage));
  }
  // The output of the first run is removed, so that any file found after the failing run must have
  // come from it.
  std::filesystem::remove_all(dir / "Map");
  std::filesystem::create_directories(dir / "Map");
  // Stages 1 and 2 are still valid here and only the added stage 3 fails, so an empty folder shows
  // that nothing is written before all stages have passed.
  EXPECT_EQ(Run({"plan", Write("bad.txt", plan + "stage 3\n  colours = 2\n"), levels, maps}), 1);
  EXPECT_NE(err.str().find("stage 3: petCnt 2 is below 3"), std::string::npos) << err.str();
  EXPECT_TRUE(std::filesystem::is_empty(dir / "Map"));
}

// The opening of a shipped stage on seeds 1 to n: what its board did on its own on each, and the
// calibration's record; a stage the resources do not have fails.
TEST_F(LevelToolTest, OpeningPlaysAStageUpToItsFirstMove) {
  const std::string resources = MOSSBURY_RESOURCES_DIR;
  // The last argument is how many seeds to play, so 2 runs seeds 1 and 2.
  ASSERT_EQ(Run({"opening", resources, "1", "2"}), 0) << err.str();
  const std::string text = out.str();
  EXPECT_TRUE(text.starts_with("seed 1: not won, score 0 of ")) << text;
  EXPECT_NE(text.find("\nseed 2: not won, score 0 of "), std::string::npos) << text;
  // The stage has two missions of 10 each, which is why the closing record shows two mission
  // percentages, one per mission.
  EXPECT_NE(text.find(", missions 0 of 10 0 of 10\n"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\nopening = 2 seeds: won 0, missions 0 0 %, score 0 %\n")) << text;
  // The command line is well formed, so an unknown stage gives 1 and not the usage code 2.
  EXPECT_EQ(Run({"opening", resources, "Strawberry-Z", "1"}), 1);
  EXPECT_NE(err.str().find("stage Strawberry-Z: seed 1: cannot be played"), std::string::npos)
      << err.str();
}

TEST_F(LevelToolTest, UsageErrorsExitWithTwo) {
  // Covers no command at all, an unknown command, too few or too many arguments, and a seed count
  // that is zero or not a number. The names need not exist, because the arguments are refused by
  // their form.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"compile", "a"},
                                             {"check"},
                                             {"dump", "a", "b"},
                                             {"build", "a"},
                                             {"plan", "a"},
                                             {"opening", "resources", "1"},
                                             {"opening", "resources", "1", "0"},
                                             {"opening", "resources", "1", "six"}}) {
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(err.str().find("usage:"), std::string::npos);
  }
}

}  // namespace
