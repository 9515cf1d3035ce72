/*
 * Starts a stage in a headless engine, lets it run until it is idle without entering a move, and
 * reads how far that alone got with the missions and the score. Record then sums up the results of
 * several seeds in one line.
 */
#include "tools/StageOpening.h"

#include <algorithm>
#include <cctype>

#include "apps/GameSetup.h"
#include "worldmap/PSceneIntro.h"
#include "apps/LevelDriver.h"
#include "framework/GameSettings.h"
#include "platform/HeadlessBackend.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"

namespace {

// Empty text is refused, so std::stoi in Play gets at least one digit. The unsigned char keeps
// std::isdigit defined for bytes above 127.
bool IsStageID(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The shipped settings only, so that the player's own settings file changes nothing, and a fixed
// clock; no save folder: a new player, kept in memory.
platform::EngineOptions Options(const std::filesystem::path& resources, std::uint32_t seed) {
  GameSettings().LoadFile(resources / "settings.ini");
  platform::EngineOptions options;
  options.resources = resources;
  options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
  options.seed = seed;
  options.deviceLanguage = "English";
  return options;
}

}  // namespace

std::optional<StageOpening::Result> StageOpening::Play(const std::filesystem::path& resources,
                                                       const std::string& stage,
                                                       std::uint32_t seed) {
  // Options is evaluated before the engine is constructed, so the game settings are loaded by
  // then.
  platform::Engine engine(Options(resources, seed));
  platform::HeadlessBackend backend(engine);
  GameSetup::RegisterContent(engine);
  PSceneIntro::LoadStoredState();
  LevelDriver driver(backend);
  PScenePlay::Choice choice;
  if (IsStageID(stage)) {
    LevelDriver::ChooseStage(std::stoi(stage));
  } else {
    choice.strEventName = stage;
  }
  // A stage that does not start, or is not idle within the frame limit, gives no result.
  if (!driver.Play(std::move(choice)) || driver.UntilIdle(LevelDriver::kDefaultMaxFrames) < 0) {
    return std::nullopt;
  }
  const PPlayManager& play = PPlayManager::Inst();
  const PMapData& map = PBlockManager::Inst().map();
  Result result;
  result.won = play.success();
  result.score = play.score();
  result.targetScore = map.header.score;
  for (int i = 0; i < 3; ++i) {
    const auto index = static_cast<std::size_t>(i);
    result.missions[index] = map.missionCnt().at(index);
    // missionCount is taken as what is left: 20 needed and 14 left make 6 done. A negative rest
    // counts as 0.
    result.done[index] = std::max(0, result.missions[index] - std::max(0, play.missionCount(i)));
  }
  return result;
}

int StageOpening::Percent(int done, int of) {
  // Rounds up, so a little progress never shows as 0: 1 of 40 gives 3. More than 100 is possible.
  return of <= 0 ? 0 : (done * 100 + of - 1) / of;
}

std::string StageOpening::Record(const std::vector<Result>& openings) {
  std::array<int, 3> missions{};
  int score = 0;
  int won = 0;
  for (const Result& opening : openings) {
    for (std::size_t i = 0; i < missions.size(); ++i) {
      // Each figure is the highest over the seeds, so the figures in one line may come from
      // different seeds.
      missions[i] = std::max(missions[i], Percent(opening.done[i], opening.missions[i]));
    }
    score = std::max(score, Percent(opening.score, opening.targetScore));
    won += opening.won ? 1 : 0;
  }
  std::string text =
      std::to_string(openings.size()) + " seeds: won " + std::to_string(won) + ", missions";
  for (std::size_t i = 0; i < missions.size(); ++i) {
    // The first result decides which missions are listed, so all results should be of one stage.
    if (!openings.empty() && openings.front().missions[i] > 0) {
      text += " " + std::to_string(missions[i]);
    }
  }
  return text + " %, score " + std::to_string(score) + " %";
}
