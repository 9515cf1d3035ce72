/*
 * Ties a stage button to a strawberry stage by an object's name and starts that stage. Start hands
 * the name of setLevel to SetLevel, which looks up the stage and fills the reward text;
 * changeClearedLevel then puts a mark in its place if the stage is won. OnGo goes on to the level
 * scene only for a known stage that is not yet cleared.
 */
#include "meta/ui/PUIPopupStrawBerryLevel.h"

#include <array>
#include <string_view>

#include "meta/PGameEventManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "worldmap/PWorldMapManager.h"

namespace {

// The position here is the stage index, so "Event Level-C" gives 2; the order has to match
// StrawberryClearList.
constexpr std::array<std::string_view, PGameEventManager::kStrawberryStageCount> kButtonNames = {
    "Event Level-A", "Event Level-B", "Event Level-C", "Event Level-D", "Event Level-E"};

const StraweberryClear& Stage(int i) {
  return PGameEventManager::Inst().StrawberryClearList[static_cast<std::size_t>(i)];
}

}  // namespace

int PUIPopupStrawBerryLevel::StageOf(const std::string& lvName) {
  for (std::size_t i = 0; i < kButtonNames.size(); ++i) {
    if (kButtonNames[i] == lvName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void PUIPopupStrawBerryLevel::Start() {
  SetLevel(setLevel ? setLevel->name() : std::string());
}

void PUIPopupStrawBerryLevel::SetLevel(const std::string& lvName) {
  const int stage = StageOf(lvName);
  m_IsStage = stage >= 0;
  if (!m_IsStage) {
    // Without a stage, Level carries this explanation instead of a level name, and OnGo logs it.
    BerryLevel.Level = "no stage for '" + lvName + "'";
    platform::DebugLog::Warning("strawberry stage button: no stage is named '" + lvName + "'");
  } else {
    const StraweberryClear& entry = Stage(stage);
    BerryLevel.Level = entry.Name;
    // Set only for a known stage, so m_IsStage has to be tested before this index is used.
    checkLevelClear = stage;
    if (rewardBerryQty) {
      rewardBerryQty->SetText(entry.Rewards.empty()
                                  ? std::string()
                                  : "x" + std::to_string(entry.Rewards[0].rewardCount));
    }
  }
  changeClearedLevel();
}

void PUIPopupStrawBerryLevel::changeClearedLevel() {
  // Relies on the order of the states: each one above NotCleared gets the mark.
  if (m_IsStage && rewardBerryQty &&
      PGameEventManager::Inst().IsClearStrawberry(checkLevelClear) >
          StrawberryClearState::NotCleared) {
    rewardBerryQty->SetText(kClearMark);
  }
}

void PUIPopupStrawBerryLevel::OnGo() {
  if (!m_IsStage) {
    platform::DebugLog::Info("strawberry stage button: " + BerryLevel.Level + "; nothing starts");
    return;
  }
  PGameEventManager& events = PGameEventManager::Inst();
  if (events.IsClearStrawberry(checkLevelClear) != StrawberryClearState::NotCleared) {
    return;
  }
  // The event mode and the level name are handed over before the scene change, since LoadScene is
  // given only the scene.
  events.CheckStrawBerryLevel(true);
  PWorldMapManager::Inst().eventStageIndex(BerryLevel.Level);
  ChangeLevelScene();
}

void PUIPopupStrawBerryLevel::ChangeLevelScene() {
  platform::Engine::Current().scenes().LoadScene(kLevelScene);
}
