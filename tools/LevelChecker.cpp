#include "tools/LevelChecker.h"

#include "platform/DebugLog.h"
#include "puzzle/PMapValidator.h"

namespace {

void AddToolRules(const PMapData& map, std::vector<std::string>& errors) {
  if (map.header.petCnt < 3) {
    errors.push_back("petCnt " + std::to_string(map.header.petCnt) + " is below 3");
  }
  for (EMission mission : map.header.missionType) {
    if (mission == EMission::ARROW || mission == EMission::ZOMBIE) {
      errors.push_back("missionType " + std::to_string(static_cast<std::int32_t>(mission)) +
                       " can never be counted");
    }
  }
  if (map.bombTimer.bombTimerMin < 1) {
    errors.push_back("bombTimerMin " + std::to_string(map.bombTimer.bombTimerMin) + " is below 1");
  }
  for (std::string& skipped : PMapValidator::SkippedWarps(map)) {
    errors.push_back(std::move(skipped));
  }
}

}  // namespace

LevelChecker::Result LevelChecker::Check(std::string_view name, std::string_view text) {
  Result result;
  platform::DebugLogCapture log;
  result.loaded = result.map.LoadText(name, text);
  if (!result.loaded) {
    result.errors = log.lines();
    return result;
  }
  AddToolRules(result.map, result.errors);
  return result;
}
