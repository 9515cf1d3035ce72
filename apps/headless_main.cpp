#include <iostream>

#include "apps/BattleZoneCommands.h"
#include "apps/BoardCommands.h"
#include "apps/CouponCommands.h"
#include "apps/CurrencyShopCommands.h"
#include "apps/DailyGiftCommands.h"
#include "apps/EventCommands.h"
#include "apps/FreeRewardCommands.h"
#include "apps/GameSetup.h"
#include "apps/HeadlessOptions.h"
#include "apps/LabCommands.h"
#include "apps/LevelAutoplay.h"
#include "apps/LevelCommands.h"
#include "apps/MailCommands.h"
#include "apps/ProfileCommands.h"
#include "apps/ProgressCommands.h"
#include "apps/QuestCommands.h"
#include "apps/ScriptRunner.h"
#include "apps/ShopCommands.h"
#include "apps/StrawberryCommands.h"
#include "apps/WorldCommands.h"
#include "worldmap/PSceneIntro.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<HeadlessOptions> options =
      HeadlessOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "mossbury-headless: " << error << "\n" << HeadlessOptions::Usage();
    return 2;
  }
  if (options->version) {
    std::cout << "mossbury-headless " << MOSSBURY_VERSION << "\n";
    return 0;
  }
  if (options->resources.empty()) {
    options->resources = MOSSBURY_DEFAULT_RESOURCES_DIR;
  }
  if (const std::string problem = options->PathProblem(); !problem.empty()) {
    std::cerr << "mossbury-headless: " << problem << "\n";
    return 2;
  }
  std::optional<platform::EngineOptions> engineOptions = GameSetup::Prepare(
      options->resources, options->settingsFile, options->saveDir, options->seed, options->device);
  if (!engineOptions) {
    return 2;
  }
  engineOptions->clock =
      platform::DeviceClock::Virtual(options->clock.value_or(platform::DeviceClock::Real().Now()));
  platform::Engine engine(*engineOptions);
  platform::HeadlessBackend backend(engine, options->frameTime);
  GameSetup::UseNetwork(engine, options->device.network, false);
  GameSetup::RegisterContent(engine);
  ScriptRunner runner(backend, std::cout, std::cerr);
  AddProfileCommands(runner, engine, std::cout);
  RegisterBoardCommands(runner, backend, std::cout);
  RegisterLevelCommands(runner, backend, std::cout);
  AddProgressCommands(runner, std::cout);
  AddQuestCommands(runner, std::cout);
  AddMailCommands(runner, std::cout);
  AddWorldCommands(runner, backend, std::cout);
  AddBattleZoneCommands(runner, std::cout);
  AddLabCommands(runner, std::cout);
  AddShopCommands(runner, engine, std::cout);
  AddStrawberryCommands(runner, backend, std::cout);
  AddEventCommands(runner, std::cout);
  AddDailyGiftCommands(runner, std::cout);
  AddFreeRewardCommands(runner, std::cout);
  AddCurrencyShopCommands(runner, std::cout);
  AddCouponCommands(runner, engine);

  if (options->help) {
    std::cout << HeadlessOptions::Usage() << "\nScript commands (one per line, # comments):\n"
              << runner.CommandHelp();
    return 0;
  }
  if (!options->scene.empty() && !engine.scenes().Has(options->scene)) {
    std::cerr << "mossbury-headless: unknown scene '" << options->scene << "'\n";
    return 2;
  }
  if (!options->scene.empty()) {
    GameSetup::StartGame(engine, options->scene);
  } else if (options->autoplay.empty()) {
    GameSetup::StartGame(engine, GameSetup::kStartScene);
    if (!GameSetup::RunStartUp(backend)) {
      std::cerr << "mossbury-headless: the start-up did not hand over in "
                << GameSetup::kStartUpMaxFrames << " frames; the script runs from where it is\n";
    }
  } else {
    PSceneIntro::LoadStoredState();
  }
  const int status = options->autoplay.empty()
                         ? runner.RunFile(options->script)
                         : LevelAutoplay::Run(backend, options->autoplay, options->autoplayMoves,
                                              std::cout, std::cerr);
  engine.Quit();  // what the run changed is saved
  return status;
}
