/*
 * Drives a level from outside by loading its scene, queueing touches and stepping frames until a
 * condition holds. Play hands the chosen level over and loads the scene; after that the waiting
 * methods poll the play manager through RunUntil, which does the frame counting for them. The
 * level's state lives in the game's singletons, not in the driver, which keeps just the backend.
 * Win and Lose first wait for the level to take input, then push it towards its end and wait
 * again.
 */
#include "apps/LevelDriver.h"

#include <array>
#include <cstdlib>

#include "apps/Finger.h"
#include "platform/HeadlessBackend.h"
#include "platform/HitArea.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "puzzle/PUIPopupLevelFail.h"
#include "puzzle/PUIPopupOutOfMoves.h"
#include "worldmap/PStrawberryLevelFlag.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/TestEditLevel.h"

namespace {

// The drag length for one cell: a step to the right neighbour drags by (70, 0).
constexpr float kCell = 70;

}  // namespace

void LevelDriver::ChooseStage(int nStageID) {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  // A negative id for the first entry is taken to mean that the stage table is not built yet, so a
  // table already in place is not built again.
  if (progress.GetStageID(0) < 0) {
    progress._Init();
  }
  // The stage itself is played, as the map's starts make it, also after a strawberry stage.
  if (PStrawberryLevelFlag* flag = PStrawberryLevelFlag::Find()) {
    flag->ClearStrawBerryLevel();
  }
  // Stage ids count from 1 and the store's index from 0, so stage 25 becomes index 24.
  progress.playStageIndex(nStageID - 1);
}

bool LevelDriver::PlayStage(int nStageID) {
  ChooseStage(nStageID);
  return Play();
}

// The choice must be in place before the scene loads. The load is applied at once, then one frame
// lets the scene start; a level that cannot be loaded asks for another scene in that time, which
// shows as a different active scene or a pending load. The default empty choice also replaces one
// left from an earlier call.
bool LevelDriver::Play(PScenePlay::Choice choice) {
  PScenePlay::NextLevel() = std::move(choice);
  platform::Engine& engine = m_backend.engine();
  engine.scenes().LoadScene(PScenePlay::kSceneName);
  engine.scenes().ApplyPendingLoad();
  m_backend.StepFrame();
  return engine.scenes().activeScene() == PScenePlay::kSceneName && !engine.scenes().loadPending();
}

bool LevelDriver::Swap(int x1, int y1, int x2, int y2) {
  // The distances along both axes must add up to 1: (2,3) to (3,3) passes, while the diagonal
  // (3,4) gives 2 and the same cell 0.
  if (std::abs(x2 - x1) + std::abs(y2 - y1) != 1) {
    return false;
  }
  const PBlockSlot* slot = PBlockManager::Inst().FindSlot(x1, y1);
  const PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
  const auto* area =
      block != nullptr ? block->gameObject().GetComponent<platform::HitArea>() : nullptr;
  if (area == nullptr) {
    return false;
  }
  // The vertical difference is turned round, as cell rows count against the scene's y direction:
  // from y 3 to y 4 the drag is (0, -70).
  const platform::Vec2 point = area->SceneCenter();
  const platform::Vec2 delta{static_cast<float>(x2 - x1) * kCell,
                             static_cast<float>(y1 - y2) * kCell};
  platform::Input& input = m_backend.engine().input();
  // All three touches are queued before the single frame. The drag and release keep the press
  // point, and the movement is told by the delta alone.
  input.Queue({platform::Input::TouchKind::Press, point, {}});
  input.Queue({platform::Input::TouchKind::Drag, point, delta});
  input.Queue({platform::Input::TouchKind::Release, point, {}});
  m_backend.StepFrame();
  return true;
}

template <class Done>
int LevelDriver::RunUntil(int maxFrames, Done done) {
  // The condition is tested before a frame is run, so 0 means it held at once; with maxFrames 2
  // the result is 0, 1, 2 or -1.
  for (int frame = 0; frame <= maxFrames; ++frame) {
    if (done()) {
      return frame;
    }
    m_backend.StepFrame();
  }
  return -1;
}

// An ended level stops the wait too, so a caller that needs a level taking input must also check
// waitingForInput.
int LevelDriver::UntilIdle(int maxFrames) {
  const PPlayManager& play = PPlayManager::Inst();
  return RunUntil(maxFrames, [&] { return play.waitingForInput() || play.IsLevelOver(); });
}

bool LevelDriver::InBonusPhase() {
  const PPlayManager& play = PPlayManager::Inst();
  return play.countIntoOnSuccess > 0 && !play.IsLevelOver();
}

bool LevelDriver::CloseGift() {
  // Looked up among the shown objects: asking the registry would make the gift, and show it.
  const auto* gift = m_backend.engine().world().FindComponent<PUIPopupInGameRewards>();
  const platform::GameObject* close =
      gift != nullptr ? gift->gameObject().Find("Animation/Button (Close)") : nullptr;
  const auto* area = close != nullptr ? close->GetComponent<platform::HitArea>() : nullptr;
  // A button that is there but switched off counts as not closed, so the caller can ask again on a
  // later frame.
  if (area == nullptr || !area->enabled()) {
    return false;
  }
  Finger::Tap(m_backend, area->SceneCenter());
  return true;
}

// The order matters: the win operation is reached only after the wait succeeded and the level
// proved to take input, not to have ended.
bool LevelDriver::WinFromIdle(int maxFrames) {
  return UntilIdle(maxFrames) >= 0 && PPlayManager::Inst().waitingForInput() &&
         TestEditLevel::SetStateClear();
}

int LevelDriver::Win(int maxFrames) {
  if (!WinFromIdle(maxFrames)) {
    return -1;
  }
  const PPlayManager& play = PPlayManager::Inst();
  platform::SceneManager& scenes = m_backend.engine().scenes();
  // A scene change counts as an end, since an event level returns to the map without a clear
  // popup. The frames spent waiting for input beforehand are not in the result, and both waits get
  // the full maxFrames.
  return RunUntil(maxFrames, [&] {
    return play.IsLevelOver() || scenes.loadPending() ||
           scenes.activeScene() != PScenePlay::kSceneName;
  });
}

int LevelDriver::Lose(int maxFrames) {
  PPlayManager& play = PPlayManager::Inst();
  if (UntilIdle(maxFrames) < 0 || !play.waitingForInput()) {
    return -1;
  }
  // The moves are set to 0 before the state changes, so that Failure finds none left.
  play.moveLimit(0);
  play.WriteState(PPlayManager::E_STATE::Failure, play.runID());
  PUIManager& ui = PUIManager::Inst();
  const auto shown = [](const platform::Component* popup) {
    return popup != nullptr && popup->gameObject().activeInHierarchy();
  };
  // Lets the failure begin before waitingForInput is tested below, where it would end the run.
  // This frame is not counted.
  m_backend.StepFrame();
  return RunUntil(maxFrames, [&] {
    // Closing one offer may bring up another, so the run goes on after a close and looks again a
    // frame later.
    if (PUIPopupOutOfMoves* offer = ui.uiPopupOutOfMoves(); shown(offer)) {
      offer->gameObject().SendMessage("OnClose");
      return false;
    }
    return shown(ui.uiPopupLevelFail()) || play.waitingForInput();
  });
}

// The number is the position in the table, so the names must keep the order of
// PPlayManager::E_STATE; 1 gives "Idle" and a number outside the table gives "?".
const char* LevelDriver::StateName(int nState) {
  static constexpr std::array<const char*, 12> kNames = {
      "Start",       "Idle",       "BlockDragBegin", "BlockDragEnd", "BlockCheck", "BlockDelete",
      "BlockMoving", "ClearCheck", "Success",        "Failure",      "UseItem",    "Total"};
  return nState >= 0 && nState < static_cast<int>(kNames.size())
             ? kNames[static_cast<std::size_t>(nState)]
             : "?";
}

nlohmann::json LevelDriver::State() {
  const PPlayManager& play = PPlayManager::Inst();
  const PMapData& map = PBlockManager::Inst().map();
  nlohmann::json missions = nlohmann::json::array();
  // The count left comes from the running level and the target from its map. All three mission
  // places are written, whatever their type.
  for (int i = 0; i < 3; ++i) {
    const auto index = static_cast<std::size_t>(i);
    missions.push_back({{"type", static_cast<int>(map.missionType().at(index))},
                        {"left", play.missionCount(i)},
                        {"target", map.missionCnt().at(index)}});
  }
  return {{"state", StateName(static_cast<int>(play.state()))},
          {"score", play.score()},
          {"moves", play.moveLimit()},
          {"combo", play.combo()},
          {"missions", std::move(missions)},
          {"success", play.success()}};
}
