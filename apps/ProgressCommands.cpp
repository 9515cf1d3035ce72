/*
 * Prints the player's map progress as one JSON line, read from the PWorldMapManager singleton when
 * the command runs; ordered_json keeps the keys in the order written here.
 */
#include "apps/ProgressCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "worldmap/PWorldMapManager.h"

namespace {

nlohmann::ordered_json ProgressJson() {
  const PWorldMapManager& progress = PWorldMapManager::Inst();
  nlohmann::ordered_json grades = nlohmann::ordered_json::object();
  for (int stageID = 1; stageID <= PWorldMapManager::kStageCount; ++stageID) {
    // A stage with grade 0 gets no key: grades 3, 0, 2 for stages 1 to 3 give {"1":3,"3":2}.
    if (const int grade = progress.GetStageClearGrade(stageID); grade > 0) {
      grades[std::to_string(stageID)] = grade;
    }
  }
  return {
      {"nowStageIndex", progress.nowStageIndex()},
      {"playStageIndex", progress.playStageIndex()},
      {"grades", grades},
      {"flowers", progress.Flower()},
      {"worlds",
       {{"current", progress.worldMapID()},
        {"open", progress.OpenWorldIDs()},
        {"cleared", progress.ClearedWorldIDs()}}},
  };
}

}  // namespace

void AddProgressCommands(ScriptRunner& runner, std::ostream& out) {
  runner.AddCommand("progress", "", [&out](const ScriptRunner::Line&) {
    out << ProgressJson().dump() << std::endl;
  });
}
