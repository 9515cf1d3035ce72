#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/PConfig.h"
#include "platform/Resources.h"
#include "puzzle/PMapData.h"
#include "tools/LevelTool.h"
#include "tools/StageGenerator.h"
#include "tools/StageOpening.h"
#include "tools/StagePlan.h"

namespace {

const std::filesystem::path kResources = MOSSBURY_RESOURCES_DIR;
const std::filesystem::path kPlan = kResources / "levels" / "plan.txt";
const std::filesystem::path kCalibration = LevelTool::CalibrationPath(kPlan.string());
// The strawberry event stages, "Map/" + name.
const char* const kEventStages[] = {"Strawberry-A", "Strawberry-B", "Strawberry-C", "Strawberry-D",
                                    "Strawberry-E"};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<StageGenerator::Source> PlannedSources() {
  std::vector<std::string> errors;
  auto sources = StageGenerator::GenerateAll(ReadFile(kPlan), ReadFile(kCalibration), errors);
  EXPECT_TRUE(sources.has_value()) << (errors.empty() ? "" : errors[0]);
  return sources.value_or(std::vector<StageGenerator::Source>{});
}

std::set<std::string> Stems(const std::filesystem::path& dir) {
  std::set<std::string> stems;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path() != kPlan && entry.path() != kCalibration) {
      stems.insert(entry.path().stem().string());
    }
  }
  return stems;
}

// The plan makes exactly the committed level sources: every stage of the map and every event
// stage, and nothing else.
TEST(ShippedStagesTest, ThePlanMakesTheCommittedSources) {
  const std::vector<StageGenerator::Source> sources = PlannedSources();
  std::set<std::string> planned;
  for (const auto& [name, source] : sources) {
    planned.insert(name);
    EXPECT_EQ(source, ReadFile(kResources / "levels" / (name + ".txt")))
        << "resources/levels/" << name
        << ".txt is not what the plan makes; run mossbury-levelc plan (tools/README.md)";
  }
  std::set<std::string> expected(std::begin(kEventStages), std::end(kEventStages));
  for (int stage = 1; stage <= PConfig::WORLD_ALL_LEVEL_NUM; ++stage) {
    expected.insert(std::to_string(stage));
  }
  EXPECT_EQ(planned, expected);
  EXPECT_EQ(Stems(kResources / "levels"), expected) << "a source the plan does not make";
  EXPECT_EQ(Stems(kResources / "Map"), expected) << "a level file without its source";
}

// Every compiled stage is exactly what its source compiles to, passes every check, the game loads
// it by its resource path, and only the tutorial stages ask for their tutorial.
TEST(ShippedStagesTest, EachCompiledStageMatchesItsSource) {
  platform::Resources resources(kResources);
  const auto& tutorials = PConfig::TUTORIAL_STAGE_LEVEL;
  for (const std::string& stage : Stems(kResources / "levels")) {
    std::vector<std::string> errors;
    const std::optional<std::string> compiled =
        LevelTool::CompileSource(stage, ReadFile(kResources / "levels" / (stage + ".txt")), errors);
    ASSERT_TRUE(compiled.has_value()) << stage << ": " << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(*compiled, ReadFile(kResources / "Map" / (stage + ".txt")))
        << "resources/Map/" << stage << ".txt is stale; recompile it with mossbury-levelc";
    PMapData map;
    ASSERT_TRUE(map.Load(resources, "Map/" + stage)) << stage;
    const bool tutorial =
        std::find(tutorials.begin(), tutorials.end(), std::atoi(stage.c_str())) != tutorials.end();
    EXPECT_EQ(map.header.tutorial, tutorial) << stage;
  }
}

// The calibration's record of each stage's opening, by stage name.
std::map<std::string, std::string> OpeningRecords() {
  std::vector<std::string> errors;
  std::map<std::string, std::string> records;
  const auto blocks = StagePlan::Parse(ReadFile(kCalibration), errors);
  EXPECT_TRUE(blocks.has_value()) << (errors.empty() ? "" : errors[0]);
  for (const StagePlan::Stage& block : blocks.value_or(std::vector<StagePlan::Stage>{})) {
    if (const std::string* record = StagePlan::Find(block, "opening")) {
      records[block.name] = *record;
    }
  }
  return records;
}

std::vector<std::string> PlannedStages() {
  std::vector<std::string> errors;
  std::vector<std::string> names;
  for (const StagePlan::Stage& stage :
       StagePlan::Parse(ReadFile(kPlan), errors).value_or(std::vector<StagePlan::Stage>{})) {
    names.push_back(stage.name);
  }
  EXPECT_FALSE(names.empty()) << (errors.empty() ? "" : errors[0]);
  return names;
}

// The board leaves the player the work: the calibration records, for every stage, openings that
// won on none of its seeds and did at most half of each mission.
TEST(ShippedStagesTest, EveryStagesRecordedOpeningLeavesThePlayerTheWork) {
  const std::map<std::string, std::string> records = OpeningRecords();
  for (const std::string& stage : PlannedStages()) {
    const auto record = records.find(stage);
    ASSERT_NE(record, records.end()) << "stage " << stage
                                     << " has no opening in the calibration; run "
                                        "tools/calibrate-stages.sh";
    std::istringstream words(record->second);
    int seeds = 0;
    int won = -1;
    std::string seedsWord, wonWord, missionsWord;
    words >> seeds >> seedsWord >> wonWord >> won;
    EXPECT_GT(seeds, 0) << stage << ": " << record->second;
    EXPECT_EQ(won, 0) << stage << ": " << record->second;
    words.ignore(1) >> missionsWord;
    EXPECT_EQ(missionsWord, "missions") << stage << ": " << record->second;
    int missions = 0;
    for (int share = 0; words >> share; ++missions) {
      EXPECT_LE(share, 50) << stage << ": " << record->second;
    }
    EXPECT_GE(missions, 1) << stage << ": " << record->second;
  }
}

// The stages in shares run as tests of their own, so that the whole map is played in parallel.
constexpr int kOpeningShares = 8;

class ShippedStageOpeningsTest : public ::testing::TestWithParam<int> {};

// Every stage in this share is played on each seed of its record up to its first wait for input:
// its board alone wins nothing and does at most half of each mission, and the record is what the
// stage does now.
TEST_P(ShippedStageOpeningsTest, NoOpeningWinsOrDoesMoreThanHalfAMission) {
  const std::map<std::string, std::string> records = OpeningRecords();
  const std::vector<std::string> stages = PlannedStages();
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < stages.size();
       i += kOpeningShares) {
    const std::string& stage = stages[i];
    const auto record = records.find(stage);
    ASSERT_NE(record, records.end()) << "stage " << stage << " has no recorded opening";
    const int seeds = std::atoi(record->second.c_str());
    std::vector<StageOpening::Result> openings;
    for (int seed = 1; seed <= seeds; ++seed) {
      const std::optional<StageOpening::Result> opening =
          StageOpening::Play(kResources, stage, static_cast<std::uint32_t>(seed));
      ASSERT_TRUE(opening.has_value()) << "stage " << stage << " seed " << seed;
      EXPECT_FALSE(opening->won) << "stage " << stage << " seed " << seed;
      for (std::size_t m = 0; m < opening->missions.size(); ++m) {
        EXPECT_LE(opening->done[m] * 2, opening->missions[m])
            << "stage " << stage << " seed " << seed << ": mission " << m << " " << opening->done[m]
            << " of " << opening->missions[m];
      }
      openings.push_back(*opening);
    }
    EXPECT_EQ(StageOpening::Record(openings), record->second)
        << "stage " << stage << ": the calibration's opening is stale";
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, ShippedStageOpeningsTest, ::testing::Range(0, kOpeningShares));

}  // namespace
