/*
 * Runs the game without a window: the options become an engine and a headless backend, the command
 * groups are added to a script runner, and a script file or the level autoplay then gives the exit
 * status. Bad options, paths, set-up or scene names end with 2 before a game starts. A start-up
 * that does not hand over in time is only reported, and the script still runs.
 */
#include <iostream>

#include "apps/BoardCommands.h"
#include "apps/GameCommands.h"
#include "apps/GameSetup.h"
#include "apps/HeadlessOptions.h"
#include "apps/LevelAutoplay.h"
#include "apps/ProfileCommands.h"
#include "apps/ScriptRunner.h"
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
  // Without a clock option the virtual clock starts from the real time at launch, so only a given
  // clock lets two runs start at the same time.
  engineOptions->clock =
      platform::DeviceClock::Virtual(options->clock.value_or(platform::DeviceClock::Real().Now()));
  platform::Engine engine(*engineOptions);
  platform::HeadlessBackend backend(engine, options->frameTime);
  GameSetup::UseNetwork(engine, options->device.network, false);
  GameSetup::RegisterContent(engine);
  ScriptRunner runner(backend, std::cout, std::cerr);
  AddProfileCommands(runner, engine, std::cout);
  RegisterBoardCommands(runner, backend, std::cout);
  AddGameCommands(runner, backend, engine, std::cout);

  // Answered this late because the command help comes from the runner that the calls above fill;
  // help therefore needs valid paths and a working set-up too.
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
    // No start-up scene runs on this branch, so the stored state is loaded directly.
    PSceneIntro::LoadStoredState();
  }
  // Autoplay wins over the script even when a scene was named: that scene is started above, but
  // the script file is not run.
  const int status = options->autoplay.empty()
                         ? runner.RunFile(options->script)
                         : LevelAutoplay::Run(backend, options->autoplay, options->autoplayMoves,
                                              std::cout, std::cerr);
  engine.Quit();  // what the run changed is saved
  return status;
}
