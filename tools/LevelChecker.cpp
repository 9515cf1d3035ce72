#include "tools/LevelChecker.h"

#include <algorithm>

#include "platform/DebugLog.h"
#include "puzzle/PMapValidator.h"

namespace {

// Time bombs come on the pets of BOMB cells, on the board or dropped by the pet makers.
bool CanHoldTimeBombs(const PMapData& map) {
  constexpr auto kBomb = PMapData::E_TYPE::BOMB;
  return map.extSetting.counter[static_cast<std::size_t>(kBomb)] > 0 ||
         std::ranges::find(map.data, kBomb) != map.data.end();
}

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
  // The game plays any range, but a time bomb that starts at 0 or below fails the level at the
  // first move.
  if (map.bombTimer.bombTimerMin < 1 && CanHoldTimeBombs(map)) {
    errors.push_back("bombTimerMin " + std::to_string(map.bombTimer.bombTimerMin) +
                     " is below 1 on a level with time bombs");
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
