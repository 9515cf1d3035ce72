#include "apps/GameSetup.h"

#include "apps/DemoScene.h"
#include "data/PItemManager.h"
#include "data/PSceneAdmob.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GameSettings.h"
#include "framework/RewardAdsManager.h"
#include "platform/DebugLog.h"
#include "platform/Settings.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PPuzzleTemplates.h"
#include "puzzle/PScenePlay.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

void GameSetup::LoadSettingsFiles(const std::filesystem::path& resources,
                                  const std::filesystem::path& commandLineFile) {
  platform::Settings& settings = GameSettings();
  settings.LoadFile(resources / "settings.ini");
  const std::filesystem::path user = platform::Settings::UserConfigDir();
  if (!user.empty()) {
    settings.LoadFile(user / "settings.ini");
  }
  if (!commandLineFile.empty() && !settings.LoadFile(commandLineFile)) {
    platform::DebugLog::Error("Settings file not readable: " + commandLineFile.string());
  }
}

std::optional<platform::EngineOptions> GameSetup::Prepare(const std::filesystem::path& resources,
                                                          const std::filesystem::path& settingsFile,
                                                          const std::filesystem::path& saveDir,
                                                          std::optional<std::uint32_t> seed) {
  LoadSettingsFiles(resources, settingsFile);
  if (!GCryptPlayerPrefs::CheckKeySetting(GameSettings())) {
    return std::nullopt;
  }
  platform::EngineOptions options;
  options.resources = resources;
  options.saveDir = GameSaveDir(saveDir);
  if (options.saveDir.empty()) {
    platform::DebugLog::Warning("No save folder (HOME is not set); preferences kept in memory");
  }
  options.seed = seed;
  return options;
}

void GameSetup::RegisterContent(platform::Engine& engine) {
  RegisterDemoScene(engine);
  PSceneAdmob::RegisterScene(engine.scenes());
  PScenePlay::RegisterScene(engine.scenes());
  PSceneWorldMap::RegisterScene(engine.scenes());
  RegisterPuzzleTemplates(engine.templates());
  RegisterHudTemplates(engine.templates());
  RegisterWorldMapTemplates(engine.templates());
  PWorldMapUIManager::Install();
  InstallSaveCycle();
}

void GameSetup::InstallSaveCycle() {
  // Every persistent manager joins here; the meta features' managers join their slots as they come.
  PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
  PStorage::Join(PStorage::WorldMap, PStorage::SavedMember<PWorldMapManager>());
  PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
  PStorage::Inst();
}

void GameSetup::LoadStoredState() {
  PStorage::Inst().Load();
  RewardAdsManager::Inst();
}

void GameSetup::StartScene(platform::Engine& engine, std::string_view scene) {
  engine.scenes().LoadScene(scene);
  engine.scenes().ApplyPendingLoad();
}
