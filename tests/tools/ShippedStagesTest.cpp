#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/PConfig.h"
#include "platform/Resources.h"
#include "puzzle/PMapData.h"
#include "tools/LevelTool.h"
#include "tools/StageGenerator.h"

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

}  // namespace
