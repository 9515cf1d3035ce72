/*
 * Fills the world map manager with stages, grades and worlds, runs the progress command and
 * compares its whole JSON output.
 */
#include "apps/ProgressCommands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/EngineFixture.h"
#include "worldmap/PWorldMapManager.h"

namespace {

class ProgressCommandsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override { AddProgressCommands(runner, out); }

  std::ostringstream out;
  std::ostringstream err;
  // Declared after both streams, because members are built in order of declaration and the runner
  // is handed the two.
  ScriptRunner runner{backend(), out, err};
};

TEST_F(ProgressCommandsTest, ProgressPrintsTheStagesGradesAndWorldsAsOneJsonLine) {
  PWorldMapManager& p = PWorldMapManager::Inst();
  p.nowStageIndex(7);
  p.playStageIndex(5);
  p.worldMapID(2);
  p.UpdateStageClearGrade(6, 3);
  p.UpdateStageClearGrade(7, 1);
  // Grade 0 and the world set to not open below are the cases left out: the expected JSON has no
  // entry for stage 8 or world 3.
  p.UpdateStageClearGrade(8, 0);
  p.SetWorldOpen("1", true);
  p.SetWorldOpen("2", true);
  p.SetWorldOpen("3", false);
  p.SetWorldClear("1", true);

  std::istringstream script("progress\n");
  ASSERT_EQ(runner.Run(script, "test.txt"), 0) << err.str();
  EXPECT_EQ(nlohmann::json::parse(out.str()), nlohmann::json::parse(R"({
      "nowStageIndex": 7, "playStageIndex": 5, "grades": {"6": 3, "7": 1}, "flowers": 1,
      "worlds": {"current": 2, "open": ["1", "2"], "cleared": ["1"]}})"));
}

}  // namespace
