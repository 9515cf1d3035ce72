/*
 * Runs the start of the game as a chain of coroutines: Start launches Opening, which loads the
 * stored state and sets the language, then awaits Loading, which may wait for a download before it
 * awaits Initialise. The frames yielded between steps let the bar and the step text be drawn. The
 * chain does not open the map itself: Initialise ends by setting g_IsLoaded, and Update, which
 * polls that flag, runs VersionCheck once, which leads on to OnClickStart.
 */
#include "worldmap/PSceneIntro.h"

#include <cmath>
#include <utility>

#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "framework/PEscapeManager.h"
#include "framework/RewardAdsManager.h"
#include "platform/Engine.h"
#include "worldmap/IntroUIManager.h"
#include "worldmap/PIntroSceneContent.h"
#include "worldmap/PWorldMapManager.h"

namespace {

// Opening adds one step and Initialise five. AwaitDownload can set the bar back to 0, and the five
// steps of 0.2 that follow still bring it to 1; removing one of them would leave it at 0.8, below
// kFull, and the loaded trigger would not fire.
constexpr float kStep = 0.2f;
constexpr float kDownloadStep = 0.1f;
// The bar counts as full from here: its steps are float sums that need not reach 1 exactly.
constexpr float kFull = 0.9999f;
constexpr double kFirstWait = 0.1;
constexpr float kNotchTolerance = 1e-5f;
constexpr int kCheatBoosterCount = 30;
constexpr PItemManager::E_TYPE kCheatBoosters[] = {PItemManager::PetDelete, PItemManager::ChangePos,
                                                   PItemManager::MoveInc,   PItemManager::Bomb,
                                                   PItemManager::Unicorn,   PItemManager::Cross};

PGameVersionCsv* VersionReader() {
  for (const PCsvManager::S_Table& table : PCsvManager::Inst().Tables()) {
    if (auto* reader = dynamic_cast<PGameVersionCsv*>(table.csv)) {
      return reader;
    }
  }
  return nullptr;
}

}  // namespace

bool PSceneIntro::g_IsLoaded = false;

void PSceneIntro::RegisterScene(platform::SceneManager& scenes) {
  scenes.Register(kSceneName, BuildIntroScene);
}

void PSceneIntro::LoadStoredState() {
  PStorage::Inst().Load();
  RewardAdsManager::Inst();
}

// The match is on the exact name, so "Thai" stays "Thai" while "ChineseTraditional" falls through
// to "English".
std::string PSceneIntro::FirstLanguage(std::string_view deviceLanguage) {
  for (std::string_view own : {"Japanese", "Korean", "Portuguese", "Thai"}) {
    if (deviceLanguage == own) {
      return std::string(own);
    }
  }
  return deviceLanguage == "ChineseSimplified" ? "Chinese" : "English";
}

void PSceneIntro::Start() {
  PUserManager& user = PUserManager::Inst();
  user.NotchSpace = 0;
  user.IsCheatBuild = verCode && verCode->isCheatBuild;
  StartRoutine(Opening());
}

platform::Routine PSceneIntro::Opening() {
  m_csv[0] = VersionReader();
  // Adding 0.5 before the floor rounds to the nearest whole unit: a notch of 44.3 on an offset of
  // -10 gives 34. Without a notch the anchor keeps its own side and offset.
  if (std::abs(fNotch) > kNotchTolerance && widgetTop) {
    widgetTop->side = platform::Anchor::Side::Top;
    widgetTop->offset.y = std::floor(fNotch + widgetTop->offset.y + 0.5f);
  }
  if (verCode) {
    BuildVer_Android = verCode->versionCode;
    BuildVer_iOS = verCode->iOSBuid;
  }
  // Must come before ChooseLanguage, which asks the loaded profile whether this is the first
  // launch and which language it remembers.
  LoadStoredState();
  ShowDesc("IntroMsg1");
  AddToBar(kStep);
  co_await platform::NextFrame{};

  ChooseLanguage();
  if (PUserManager::Inst().IsCheatBuild) {
    // The counts are set, not added, so a further visit puts them back to 30 instead of piling
    // them up.
    for (PItemManager::E_TYPE booster : kCheatBoosters) {
      PItemManager::Inst().Set(booster, kCheatBoosterCount);
    }
  }
  co_await Loading();
}

// The first launch follows the device's language. Later launches keep the language the player
// had: the profile remembers it for the game's texts.
void PSceneIntro::ChooseLanguage() {
  platform::Engine& engine = platform::Engine::Current();
  PUserManager& user = PUserManager::Inst();
  if (!user.IsFirstPlay()) {
    engine.localization().SetLanguage(user.MyLanguage());
    return;
  }
  const std::string language = FirstLanguage(engine.deviceLanguage());
  engine.localization().SetLanguage(language);
  user.MyLanguage(language);
  user.Save(false);
}

platform::Routine PSceneIntro::Loading() {
  RewardAdsManager::Inst();
  platform::Engine& engine = platform::Engine::Current();
  if (m_csv[0] != nullptr && !m_csv[0]->IsLoaded() &&
      engine.services().reachability().IsReachable()) {
    m_downloader = RPDataDownloader::Create();
    co_await AwaitDownload();
  }
  // On the desktop the window and its frame rate stay as the player has them.
  PEscapeManager::Inst().SetEnabled(true);
  if (g_IsLoaded) {
    SetBar(1);
    if (animatorProgress) {
      animatorProgress->SetTrigger(kLoadedTrigger);
    }
    co_return;
  }
  co_await Initialise();
}

// Loading calls this only with a version reader present, so m_csv[0] is used untested. The loop
// ends when the downloader reference turns empty; on an error it destroys the downloader itself
// and gives up, and the start goes on without the download.
platform::Routine PSceneIntro::AwaitDownload() {
  while (m_downloader) {
    if (m_downloader->error()) {
      platform::Engine::Current().world().Destroy(m_downloader->gameObject());
      m_downloader = nullptr;
      co_return;
    }
    SetBar(m_csv[0]->IsLoaded() ? kDownloadStep : 0);
    co_await platform::NextFrame{};
  }
}

platform::Routine PSceneIntro::Initialise() {
  co_await platform::Seconds{kFirstWait};
  // The desktop does not sleep while the game runs.
  AddToBar(kStep);
  co_await platform::NextFrame{};

  GCSVManager& tables = PCsvManager::Inst().csv();
  // Load is called once per frame for as long as it reports more to do, which keeps the screen
  // alive during the work.
  while (tables.Load()) {
    ShowDesc("IntroMsg2");
    co_await platform::NextFrame{};
  }
  AddToBar(kStep);
  ShowDesc("IntroMsg3");
  AddToBar(kStep);
  co_await platform::NextFrame{};

  PWorldMapManager::Inst().SetEnabled(true);
  co_await platform::NextFrame{};

  ShowDesc("IntroMsg4");
  AddToBar(kStep);
  co_await platform::NextFrame{};

  SetVersionLabel();
  AddToBar(kStep);
  co_await platform::NextFrame{};

  if (_LoadingBar && _LoadingBar->value() >= kFull && animatorProgress) {
    animatorProgress->SetTrigger(kLoadedTrigger);
  }
  // Set last, because Update starts the version check as soon as it sees this flag, and outside
  // the trigger test, so a missing bar or animator cannot hold up the start.
  g_IsLoaded = true;
}

void PSceneIntro::Update() {
  if (!m_IsVersionChecked && g_IsLoaded) {
    m_IsVersionChecked = true;
    VersionCheck();
  }
}

void PSceneIntro::VersionCheck() {
  ShowDesc("Intro_Greeting");
  const PGameVersion* newest = NewestVersion();
  // With a newest code of 121, build 121 goes straight on and build 120 gets the notice. Without a
  // version row there is nothing to compare, so the start goes on.
  if (newest == nullptr || BuildVer_Android >= newest->VersionCode.value()) {
    OnClickStart();
    return;
  }
  if (PUIPopupGameUpdate* update = IntroUIManager::Inst().uiGameUpdate()) {
    update->cbClose = [scene = platform::Ref<PSceneIntro>(*this)] {
      if (scene) {
        scene->OnClickStart();
      }
    };
    update->Show();
  }
}

const PGameVersion* PSceneIntro::NewestVersion() const {
  return m_csv[0] != nullptr ? m_csv[0]->GetData() : nullptr;
}

void PSceneIntro::SetVersionLabel() {
  if (!uiLabelVer) {
    return;
  }
  const PGameVersion* newest = NewestVersion();
  uiLabelVer->SetText(GText::Format(
      "ver. {0} Buildver.{1} checkBuild({2})",
      {platform::Engine::Current().services().appVersion().Text(), std::to_string(BuildVer_Android),
       std::to_string(newest != nullptr ? newest->VersionCode.value() : 0)}));
}

void PSceneIntro::OnChangeLang() {
  if (PUIPopupChangeLanguage* popup = IntroUIManager::Inst().uiChangeLanguage()) {
    popup->Show();
  }
}

void PSceneIntro::OnClickStart() {
  // Both the version check and the closing of the update notice lead here; the flag lets the first
  // call through, so the map is requested once.
  if (m_IsStarting) {
    return;
  }
  m_IsStarting = true;
  if (goWaiting) {
    goWaiting->SetActive(true);
  }
  platform::Engine::Current().scenes().LoadScene(kNextScene);
}

void PSceneIntro::OnCreateDownload() {
  // The old downloader is destroyed first, so two do not run side by side.
  if (m_downloader) {
    platform::Engine::Current().world().Destroy(m_downloader->gameObject());
  }
  m_downloader = RPDataDownloader::Create();
}

void PSceneIntro::ShowDesc(const char* key) {
  if (uiLabelDesc) {
    uiLabelDesc->SetKey(key);
  }
}

void PSceneIntro::AddToBar(float amount) {
  if (_LoadingBar) {
    _LoadingBar->SetValue(_LoadingBar->value() + amount);
  }
}

void PSceneIntro::SetBar(float value) {
  if (_LoadingBar) {
    _LoadingBar->SetValue(value);
  }
}
