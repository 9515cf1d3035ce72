/*
 * Registers the level scene and runs its controller. The scene's builder makes the board and the
 * HUD first and then the controller, which gets the HUD's anchors. Awake fits these to the safe
 * area, Start settles which level to play, builds its board and starts the run, and OnDisable
 * releases the run.
 */
#include "puzzle/PScenePlay.h"

#include <utility>

#include "data/PSceneAdmob.h"
#include "data/PUserManager.h"
#include "framework/GSoundManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBoardScene.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PLevelEffectsPooled.h"
#include "puzzle/PLevelEvents.h"
#include "puzzle/PLevelHudLink.h"
#include "puzzle/PLevelProgress.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PTestPanelSlot.h"

PScenePlay::Choice& PScenePlay::NextLevel() {
  // The static outlives the scenes, so a choice made in one scene is still there when the next
  // one's Start takes it.
  static Choice choice;
  return choice;
}

void PScenePlay::RegisterScene(platform::SceneManager& scenes) {
  scenes.Register(kSceneName, [](platform::World& world) {
    PBoardScene::Build(world);
    LevelHudAnchors anchors;
    if (platform::GameObject* uiRoot = world.Find("/UI Root (2D)")) {
      anchors = BuildLevelHud(*uiRoot);
      BuildLevelGround(*uiRoot, kGroundName);
      PTestPanelSlot::Place(*uiRoot, PTestPanelSlot::kLevelTemplate);
    }
    platform::GameObject& controller = world.Create(kObjectName);
    controller.AddComponent<PLevelHudLink>();
    auto& scene = controller.AddComponent<PScenePlay>();
    scene.widgetTop = anchors.top;
    scene.widgetBottom = anchors.bottom;
  });
}

void PScenePlay::Awake() {
  FitSafeArea();
}

void PScenePlay::FitSafeArea() {
  const platform::Screen& screen = platform::Engine::Current().screen();
  // Heights count from the bottom: on a screen 2400 high with yMax 2300 the top loses 100, and
  // yMin is directly what the bottom loses.
  const float top = screen.height - screen.safeArea.yMax;
  const auto lowerTop = [top](platform::Anchor* anchor) {
    if (anchor != nullptr) {
      anchor->side = platform::Anchor::Side::Top;
      anchor->offset.y -= top;
    }
  };
  lowerTop(widgetTop.get());
  if (const platform::GameObject* ground = gameObject().world().Find(kGroundName)) {
    lowerTop(ground->GetComponent<platform::Anchor>());
  }
  if (platform::Anchor* bottom = widgetBottom.get()) {
    bottom->side = platform::Anchor::Side::Bottom;
    bottom->offset.y += screen.safeArea.yMin;
  }
}

void PScenePlay::Start() {
  GSoundManager::Inst().AddBGM("Sounds/Bgm/Bgm(InGame)");
  PUserManager& user = PUserManager::Inst();
  // An outside choice is for this scene only: the next stage loads the progress store's.
  const Choice choice = std::exchange(NextLevel(), Choice{});
  // A test level skips the store; BuildBoard then takes its number from the user.
  if (const PLevelProgress* progress = PLevelProgress::Find(); progress && !user.IsTestLevel) {
    CheckLevel = progress->GetStageID(progress->playStageIndex());
    CheckEventLevel = progress->eventStageIndex();
  }
  // Applied after the store's event level, so that an outside name wins.
  if (!choice.strEventName.empty()) {
    CheckEventLevel = choice.strEventName;
  }
  if (!BuildBoard(choice)) {
    platform::DebugLog::Error("PScenePlay: the level cannot be loaded; back to the map");
    platform::Engine::Current().scenes().LoadScene(PSceneAdmob::kSceneName);
    // Without this return the run would start on a board that was not built.
    return;
  }
  if (PLevelHudLink* hud = gameObject().GetComponent<PLevelHudLink>()) {
    hud->Connect();
  }
  PPlayManager& play = PPlayManager::Inst();
  // The effects are set before Init, so the run has them from its first step.
  play.SetEffects(std::make_unique<PLevelEffectsPooled>());
  play.Init();
}

bool PScenePlay::BuildBoard(const Choice& choice) {
  PBlockManager& board = PBlockManager::Inst();
  const PLevelEvents* events = PLevelEvents::Find();
  // One of three signs is enough: the flag, an outside event name or the event store. It is
  // settled before the map is used, because a map from outside is also told whether it counts as
  // an event level.
  m_IsEventLevel = berryLevelCheck || !choice.strEventName.empty() ||
                   (events != nullptr && events->CheckStrawBerryLevel());
  if (choice.map) {
    return board.InitWithMap(*choice.map, m_IsEventLevel);
  }
  if (m_IsEventLevel) {
    return board.Init(CheckEventLevel);
  }
  PUserManager& user = PUserManager::Inst();
  if (user.IsTestLevel) {
    CheckLevel = user.TestLv;
  }
  return board.Init(CheckLevel);
}

void PScenePlay::OnDisable() {
  // Asked first, so that a teardown in which the play manager is already gone does not call it.
  if (PPlayManager::IsValid()) {
    PPlayManager::Inst().Release();
  }
}
