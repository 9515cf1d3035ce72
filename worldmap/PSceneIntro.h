#pragma once

#include <array>
#include <string>

#include "data/PGameVersionCsv.h"
#include "framework/WFBuildVersion.h"
#include "platform/Anchor.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/ProgressBar.h"
#include "platform/Routine.h"
#include "worldmap/RPDataDownloader.h"

namespace platform {
class SceneManager;
}

// The controller of the "Intro" scene, the first scene of the game. It reads the player's stored
// state, fetches the newest version table when the network is reachable, loads the data tables
// one per frame behind the loading bar, chooses the language on the very first launch and shows
// the version label; then it goes on to the map, or first shows the update notice when the
// installed build is older than the newest one. Once the loading is done it stays done for the
// life of the process: a later visit goes straight on to the map.
class PSceneIntro : public platform::Component {
 public:
  static constexpr const char* kSceneName = "Intro";
  static constexpr const char* kObjectName = "SceneIntro";
  static constexpr const char* kNextScene = "Map";
  static constexpr const char* kLoadedTrigger = "FN_Loading";

  // Registers the scene's builder under "Intro".
  static void RegisterScene(platform::SceneManager& scenes);
  // Reads the stored state of the player (every persistent manager, PStorage::Load), as every
  // visit does first. Then starts the rewarded-video wrapper, so that the game's first request
  // finds the ad service set up.
  static void LoadStoredState();
  // The language the first launch gives a device language: Japanese, Korean, Portuguese and Thai
  // as themselves, simplified Chinese as Chinese, any other as English.
  static std::string FirstLanguage(std::string_view deviceLanguage);

  platform::Ref<platform::Label> uiLabelDesc;
  platform::Ref<platform::Label> uiLabelVer;
  int BuildVer_Android = 0;
  int BuildVer_iOS = 0;
  platform::Ref<platform::GameObject> goWaiting;
  static bool g_IsLoaded;
  platform::Ref<platform::ProgressBar> _LoadingBar;
  platform::Ref<platform::Animator> animatorProgress;
  platform::Ref<RPDataDownloader> m_downloader;
  std::array<PGameVersionCsv*, 1> m_csv = {};
  platform::Ref<platform::Anchor> widgetTop;
  float fNotch = 0;
  platform::Ref<WFBuildVersion> verCode;

  void OnChangeLang();
  void OnClickStart();
  void OnCreateDownload();

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Routine Opening();
  platform::Routine Loading();
  platform::Routine Initialise();
  void ChooseLanguage();
  // Waits for the downloader, frame by frame, until it is done or has failed.
  platform::Routine AwaitDownload();
  void VersionCheck();
  void ShowDesc(const char* key);
  void AddToBar(float amount);
  void SetBar(float value);
  // The build code of the version table's newest row; none when it has no row.
  const PGameVersion* NewestVersion() const;
  void SetVersionLabel();

  bool m_IsVersionChecked = false;
  bool m_IsStarting = false;
};
