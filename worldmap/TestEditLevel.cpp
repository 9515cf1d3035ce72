/*
 * Carries out the buttons of a test panel that Awake leaves active in cheat builds alone. The
 * in-level actions go through LevelInPlay and report false when no level is running; the others
 * change items, stage progress, the time scale or the scene directly. Typed values are parsed and
 * range-checked before anything is changed, and a refused one leaves a debug-log line.
 * OnClearLevel and OnStartLv read the same text box, the first as a number of stages and the
 * second as a stage ID.
 */
#include "worldmap/TestEditLevel.h"

#include <cmath>
#include <string>

#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/PUIPopup.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameRandom.h"
#include "platform/InvariantNumber.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PScenePlay.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

constexpr int kLowestGrade = 1;
constexpr int kHighestGrade = 3;

bool InLevel() {
  return platform::Engine::Current().scenes().activeScene() == PScenePlay::kSceneName;
}

// The level in play, none outside "Level" or before its managers live.
PPlayManager* LevelInPlay() {
  // The scene name alone is not enough: IsValid is asked before Inst, so a level scene whose
  // manager is not there yet counts as no level.
  return InLevel() && PPlayManager::IsValid() ? &PPlayManager::Inst() : nullptr;
}

void Refused(std::string_view what) {
  platform::DebugLog::Info("test panel: " + std::string(what));
}

}  // namespace

void TestEditLevel::Awake() {
  gameObject().SetActive(PUserManager::Inst().IsCheatBuild);
}

void TestEditLevel::SetShown(platform::GameObject& object, bool IsShown) {
  object.SetActive(IsShown);
}

bool TestEditLevel::OnInGameReward() {
  if (LevelInPlay() == nullptr || !PUIManager::IsValid()) {
    Refused("the in-level reward needs a level in play");
    return false;
  }
  PUIPopupInGameRewards* popup = PUIManager::Inst().uiPopupInGameRewards();
  // Unlike the case above, a missing popup returns false without a log line.
  if (popup == nullptr) {
    return false;
  }
  popup->Show();
  return true;
}

bool TestEditLevel::SetMoves() {
  PPlayManager* play = LevelInPlay();
  if (play == nullptr) {
    Refused("setting the moves needs a level in play");
    return false;
  }
  play->moveLimit(1);
  return true;
}

bool TestEditLevel::SetStateClear() {
  PPlayManager* play = LevelInPlay();
  if (play == nullptr) {
    Refused("winning needs a level in play");
    return false;
  }
  play->WriteState(PPlayManager::E_STATE::Success, play->runID());
  return true;
}

void TestEditLevel::OnClickHeart() {
  PItemManager::Inst().Add(PItemManager::Heart, kHeartGrant);
}

void TestEditLevel::OnClickBerry() {
  PItemManager::Inst().Add(PItemManager::Berry, kCurrencyGrant);
}

void TestEditLevel::OnClickClover() {
  PItemManager::Inst().Add(PItemManager::Clover, kCurrencyGrant);
  platform::DebugLog::Info("Current clover = " + std::to_string(PUserManager::Inst().Clover()));
}

// A missing box and unreadable text both give no value, and the log line is written here, so
// callers only have to return.
std::optional<int> TestEditLevel::TypedInt(const platform::Ref<platform::Label>& box) {
  const std::optional<int> value =
      box ? platform::InvariantNumber::ParseInt(box->text()) : std::nullopt;
  if (!value) {
    Refused("the typed text is not a whole number");
  }
  return value;
}

// Clears the stage at the frontier and moves the frontier on by one. At index 4 it stores a random
// grade from 1 to 3 for that stage and leaves the frontier at 5. A negative stage ID returns false
// before anything is written, which is what stops the loop in OnClearLevel.
bool TestEditLevel::ClearFrontierStage() {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  const int frontier = progress.nowStageIndex();
  const int nStageID = progress.GetStageID(frontier);
  if (nStageID < 0) {
    return false;
  }
  progress.playStageIndex(frontier);
  progress.UpdateStageClearGrade(
      nStageID, platform::GameRandom().RangeInclusive(kLowestGrade, kHighestGrade));
  progress.nowStageIndex(frontier + 1);
  return true;
}

void TestEditLevel::OnClearLevel() {
  const std::optional<int> count = TypedInt(jumpLv);
  if (!count) {
    return;
  }
  if (*count < 1) {
    Refused("no stages to clear for " + std::to_string(*count));
    return;
  }
  // The clears stop at the last stage, however many were asked for.
  for (int i = 0; i < *count && ClearFrontierStage(); ++i) {
  }
  // Runs once after the whole batch, also when the first clear already found no stage.
  PWorldMapManager::Inst().Init();
}

void TestEditLevel::OnStartLv() {
  const std::optional<int> nStageID = TypedInt(jumpLv);
  if (!nStageID) {
    return;
  }
  if (*nStageID < 1 || *nStageID > PWorldMapManager::kStageCount) {
    Refused("no stage " + std::to_string(*nStageID) + " to play");
    return;
  }
  PUserManager& user = PUserManager::Inst();
  // Both test fields are set before the scene is loaded, so they are in place when the level
  // starts.
  user.IsTestLevel = true;
  user.TestLv = *nStageID;
  platform::Engine::Current().scenes().LoadScene(PScenePlay::kSceneName);
}

void TestEditLevel::OnGameSpeed() {
  const std::optional<float> speed =
      gameSpeed ? platform::InvariantNumber::ParseFloat(gameSpeed->text()) : std::nullopt;
  // The finite test is there for NaN, which compares false with both bounds and would otherwise
  // reach the time scale.
  if (!speed || !std::isfinite(*speed) || *speed <= 0 || *speed > kMaxGameSpeed) {
    Refused("the game speed must be a number above 0 and up to 100");
    return;
  }
  platform::Engine::Current().time().SetTimeScale(*speed);
}

void TestEditLevel::OnRewardShow() {
  // The callback captures nothing, so it does not depend on the panel's members when the ad ends.
  // An error leaves no mail.
  RewardAdsManager::Inst().ShowRewardedAd(*this, [](bool error, int nRewardQty) {
    if (error) {
      return;
    }
    PMailBoxManager::Inst().Add(PMailBoxManager::E_RANDOMADS, PItemManager::Berry, nRewardQty, 0);
    // The mail is added first, so the berries are in the mailbox even when there is no notice to
    // show.
    if (PUIPopup* notice = PWorldMapUIManager::Inst().uiRandomAdsReward()) {
      notice->Show();
    }
  });
}
