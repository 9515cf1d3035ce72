#include <fstream>
#include <iostream>

#include "apps/DemoScene.h"
#include "apps/HeadlessOptions.h"
#include "apps/ProfileCommands.h"
#include "apps/ProgressCommands.h"
#include "apps/ScriptRunner.h"
#include "data/PSceneAdmob.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/Settings.h"

namespace {

void LoadSettings(const HeadlessOptions& options) {
  platform::Settings& settings = GameSettings();
  settings.LoadFile(options.resources / "settings.ini");
  const std::filesystem::path user = platform::Settings::UserConfigDir();
  if (!user.empty()) {
    settings.LoadFile(user / "settings.ini");
  }
  if (!options.settingsFile.empty() && !settings.LoadFile(options.settingsFile)) {
    platform::DebugLog::Error("Settings file not readable: " + options.settingsFile.string());
  }
}

int RunScript(ScriptRunner& runner, const std::string& script) {
  if (script == "-") {
    return runner.Run(std::cin, "stdin");
  }
  std::ifstream file(script);
  if (!file) {
    std::cerr << "cannot open script " << script << "\n";
    return 2;
  }
  return runner.Run(file, script);
}

}  // namespace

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
  LoadSettings(*options);
  if (!GCryptPlayerPrefs::CheckKeySetting(GameSettings())) {
    return 2;
  }

  platform::EngineOptions engineOptions;
  engineOptions.resources = options->resources;
  engineOptions.saveDir = GameSaveDir(options->saveDir);
  if (engineOptions.saveDir.empty()) {
    platform::DebugLog::Warning("No save folder (HOME is not set); preferences kept in memory");
  }
  engineOptions.clock =
      platform::DeviceClock::Virtual(options->clock.value_or(platform::DeviceClock::Real().Now()));
  engineOptions.seed = options->seed;
  platform::Engine engine(engineOptions);
  platform::HeadlessBackend backend(engine, options->frameTime);
  RegisterDemoScene(engine);
  PSceneAdmob::RegisterScene(engine.scenes());
  ScriptRunner runner(backend, std::cout, std::cerr);
  AddProfileCommands(runner, engine, std::cout);
  AddProgressCommands(runner, std::cout);

  if (options->help) {
    std::cout << HeadlessOptions::Usage() << "\nScript commands (one per line, # comments):\n"
              << runner.CommandHelp();
    return 0;
  }
  if (!options->scene.empty()) {
    if (!engine.scenes().Has(options->scene)) {
      std::cerr << "mossbury-headless: unknown scene '" << options->scene << "'\n";
      return 2;
    }
    engine.scenes().LoadScene(options->scene);
    engine.scenes().ApplyPendingLoad();
  }
  return RunScript(runner, options->script);
}
