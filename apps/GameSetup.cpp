/*
 * Takes the game from command-line values to a running scene. Prepare comes first: it fills the
 * shared GameSettings, which UseNetwork also reads, and returns the options for an engine.
 * RegisterContent then names the scenes and templates and joins the managers to the save cycle,
 * which has to happen before StartScene or StartGame loads a scene by name. A headless run goes on
 * with RunStartUp, which steps frames until StartUpDone holds.
 */
#include "apps/GameSetup.h"

#include <chrono>
#include <memory>

#include "apps/DemoScene.h"
#include "apps/LevelDriver.h"
#include "data/PItemManager.h"
#include "data/PSceneAdmob.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GameSettings.h"
#include "framework/RewardAdsManager.h"
#include "meta/PBattleZoneManager.h"
#include "meta/PGameEventManager.h"
#include "meta/PLabManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestManager.h"
#include "meta/PShopManager.h"
#include "meta/ui/PMetaTemplates.h"
#include "platform/DebugLog.h"
#include "platform/ReachabilityOfHost.h"
#include "platform/Settings.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PPuzzleTemplates.h"
#include "puzzle/PScenePlay.h"
#include "puzzle/PTutorialManager.h"
#include "puzzle/PTutorialTemplates.h"
#include "worldmap/PIntroSceneContent.h"
#include "worldmap/PSceneIntro.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PUIPopupGameUpdate.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/RPDataDownloader.h"

// Reads three layers in order, each over the one before. The first two may be missing, so their
// results are ignored; only a file named on the command line is reported, and even then loading
// ends normally.
void GameSetup::LoadSettingsFiles(const std::filesystem::path& resources,
                                  const std::filesystem::path& commandLineFile) {
  platform::Settings& settings = GameSettings();
  settings.LoadFile(resources / "settings.ini");
  const std::filesystem::path user = platform::Settings::UserConfigDir();
  // With an empty folder the joined path would be plain "settings.ini", read from whatever the
  // working directory is.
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
                                                          std::optional<std::uint32_t> seed,
                                                          const DeviceOptions& device) {
  LoadSettingsFiles(resources, settingsFile);
  // The check reads the merged settings, so it has to follow the loading; when it fails, no engine
  // options are handed out.
  if (!GCryptPlayerPrefs::CheckKeySetting(GameSettings())) {
    return std::nullopt;
  }
  platform::EngineOptions options;
  options.resources = resources;
  // The folder can come from the save_dir setting when none is given, another reason to load the
  // settings first.
  options.saveDir = GameSaveDir(saveDir);
  // A missing folder is no reason to stop: the empty path is passed on and the game still starts.
  if (options.saveDir.empty()) {
    platform::DebugLog::Warning("No save folder (HOME is not set); preferences kept in memory");
  }
  options.seed = seed;
  // Without a language on the command line, the default in EngineOptions stays.
  if (!device.language.empty()) {
    options.deviceLanguage = device.language;
  }
  return options;
}

void GameSetup::UseNetwork(platform::Engine& engine, std::optional<bool> network,
                           bool deviceByDefault) {
  platform::DeviceServices& services = engine.services();
  // Tests whether a value was given, not what it is: an explicit false enters here and sets
  // NotReachable. With no value and deviceByDefault false, the services are left as they are.
  if (network) {
    services.scriptedReachability().Set(*network ? platform::NetworkReachability::ViaLocalArea
                                                 : platform::NetworkReachability::NotReachable);
  } else if (deviceByDefault) {
    services.UseReachability(
        std::make_unique<platform::ReachabilityOfHost>(GameSettings().Text("version_table_url")));
  }
}

void GameSetup::RegisterContent(platform::Engine& engine) {
  RegisterDemoScene(engine);
  PSceneIntro::RegisterScene(engine.scenes());
  PSceneAdmob::RegisterScene(engine.scenes());
  PScenePlay::RegisterScene(engine.scenes());
  PSceneWorldMap::RegisterScene(engine.scenes());
  RegisterPuzzleTemplates(engine.templates());
  RegisterHudTemplates(engine.templates());
  RegisterTutorialTemplates(engine.templates());
  RegisterWorldMapTemplates(engine.templates());
  RegisterMetaTemplates(engine.templates());
  RegisterIntroTemplates(engine.templates());
  PWorldMapUIManager::Install();
  InstallSaveCycle();
}

void GameSetup::InstallSaveCycle() {
  // Every persistent manager joins here; the meta features' managers join their slots as they come.
  PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
  PStorage::Join(PStorage::WorldMap, PStorage::SavedMember<PWorldMapManager>());
  PStorage::Join(PStorage::BattleZone, PStorage::SavedMember<PBattleZoneManager>());
  PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
  PStorage::Join(PStorage::Lab, PStorage::SavedMember<PLabManager>());
  PStorage::Join(PStorage::Quest, PStorage::SavedMember<PQuestManager>());
  PStorage::Join(PStorage::Shop, PStorage::SavedMember<PShopManager>());
  PStorage::Join(PStorage::MailBox, PStorage::SavedMember<PMailBoxManager>());
  PStorage::Join(PStorage::Tutorial, PStorage::SavedMember<PTutorialManager>());
  // This slot gets a hand-written entry with just a load callback, which passes the cloud flag on,
  // where the other slots use SavedMember.
  PStorage::Join(PStorage::GameEvent, {[](bool cloud) { PGameEventManager::Inst().Load(cloud); }});
  // Called for its effect, not its result, and last, so that the cycle begins with the joins above
  // in place.
  PStorage::Inst();
}

void GameSetup::StartScene(platform::Engine& engine, std::string_view scene) {
  engine.scenes().LoadScene(scene);
  // LoadScene just leaves a load pending; applying it here builds the scene now instead of in a
  // later frame.
  engine.scenes().ApplyPendingLoad();
}

void GameSetup::StartGame(platform::Engine& engine, std::string_view scene) {
  // StartScene builds the scene at once, so the stored state has to be read before it.
  if (scene != kStartScene) {
    PSceneIntro::LoadStoredState();
  }
  StartScene(engine, scene);
}

bool GameSetup::StartUpDone(platform::Engine& engine) {
  const platform::SceneManager& scenes = engine.scenes();
  // Leaving the start scene is not enough: while another load is pending, the scene about to
  // appear is not up yet. The update notice also counts as done, since more frames would not get
  // past it without the player.
  return engine.quitRequested() || (scenes.activeScene() != kStartScene && !scenes.loadPending()) ||
         engine.world().FindComponent<PUIPopupGameUpdate>() != nullptr;
}

void GameSetup::StepStartUpFrame(platform::HeadlessBackend& backend) {
  const auto* downloader = backend.engine().world().FindComponent<RPDataDownloader>();
  // Before the downloader exists or has a transfer there is nothing to wait for, and the frame
  // runs straight away.
  if (downloader != nullptr && downloader->transfer() != nullptr) {
    const platform::HttpRequest request = RPDataDownloader::Request();
    // The wait is bounded by the request's own two timeouts added together, so a silent host
    // cannot hold the run for good.
    downloader->transfer()->WaitUntilDone(request.connectTimeout + request.totalTimeout);
  }
  backend.StepFrame();
}

bool GameSetup::RunStartUp(platform::HeadlessBackend& backend) {
  platform::Engine& engine = backend.engine();
  // The test comes before each frame, so a start-up that is already done costs none. The limit is
  // 60 * 60 = 3600 frames.
  for (int frame = 0; frame < kStartUpMaxFrames && !StartUpDone(engine); ++frame) {
    StepStartUpFrame(backend);
  }
  // Asked again because the loop may have ended on the count: a start-up that finishes in the
  // 3600th frame still returns true.
  return StartUpDone(engine);
}

void GameSetup::OpenStageAfterStartUp(platform::Engine& engine, int nStageID) {
  // Shared, so that copies of the listener see one flag. It makes the jump happen once: later
  // returns to the map find it false and stay there.
  auto pending = std::make_shared<bool>(true);
  engine.scenes().AddSceneChangeListener([pending, nStageID](std::string_view nextScene) {
    if (*pending && nextScene == kFirstScene) {
      *pending = false;
      // The stage is chosen before the play scene is requested, so the choice is in place when
      // that scene is built.
      LevelDriver::ChooseStage(nStageID);
      platform::Engine::Current().scenes().LoadScene(PScenePlay::kSceneName);
    }
  });
}
