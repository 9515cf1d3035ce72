#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Resources.h"
#include "puzzle/PMapData.h"
#include "tools/LevelTool.h"

namespace {

const std::filesystem::path kResources = MOSSBURY_RESOURCES_DIR;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every compiled stage is exactly what its source compiles to, passes every check, and the game
// loads it by its resource path.
TEST(ShippedStagesTest, EachCompiledStageMatchesItsSource) {
  platform::Resources resources(kResources);
  int stages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kResources / "levels")) {
    const std::string stage = entry.path().stem().string();
    std::vector<std::string> errors;
    const std::optional<std::string> compiled =
        LevelTool::CompileSource(stage, ReadFile(entry.path()), errors);
    ASSERT_TRUE(compiled.has_value()) << stage << ": " << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(*compiled, ReadFile(kResources / "Map" / (stage + ".txt")))
        << "resources/Map/" << stage << ".txt is stale; recompile it with mossbury-levelc";
    PMapData map;
    EXPECT_TRUE(map.Load(resources, "Map/" + stage)) << stage;
    ++stages;
  }
  EXPECT_GE(stages, 5);
  for (const auto& entry : std::filesystem::directory_iterator(kResources / "Map")) {
    EXPECT_TRUE(std::filesystem::exists(kResources / "levels" / entry.path().filename()))
        << entry.path() << " has no source";
  }
}

}  // namespace
