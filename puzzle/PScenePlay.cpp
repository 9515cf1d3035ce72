#include "puzzle/PScenePlay.h"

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
#include "puzzle/PLevelHudLink.h"
#include "puzzle/PPlayManager.h"

PScenePlay::Choice& PScenePlay::NextLevel() {
  static Choice choice;
  return choice;
}

void PScenePlay::RegisterScene(platform::SceneManager& scenes) {
  scenes.Register(kSceneName, [](platform::World& world) {
    PBoardScene::Build(world);
    if (platform::GameObject* uiRoot = world.Find("/UI Root (2D)")) {
      BuildLevelHud(*uiRoot);
    }
    platform::GameObject& controller = world.Create(kObjectName);
    controller.AddComponent<PLevelHudLink>();
    controller.AddComponent<PScenePlay>();
  });
}

void PScenePlay::Start() {
  GSoundManager::Inst().AddBGM("Sounds/Bgm/Bgm(InGame)");
  PUserManager& user = PUserManager::Inst();
  const Choice& choice = NextLevel();
  if (!user.IsTestLevel) {
    CheckLevel = choice.nStageID;
    CheckEventLevel = choice.strEventName;
  }
  if (!BuildBoard()) {
    platform::DebugLog::Error("PScenePlay: the level cannot be loaded; back to the map");
    platform::Engine::Current().scenes().LoadScene(PSceneAdmob::kSceneName);
    return;
  }
  if (PLevelHudLink* hud = gameObject().GetComponent<PLevelHudLink>()) {
    hud->Connect();
  }
  PPlayManager& play = PPlayManager::Inst();
  play.SetEffects(std::make_unique<PLevelEffectsPooled>());
  play.Init();
}

bool PScenePlay::BuildBoard() {
  PBlockManager& board = PBlockManager::Inst();
  const Choice& choice = NextLevel();
  const bool IsEventLevel = berryLevelCheck || !CheckEventLevel.empty();
  if (choice.map) {
    return board.InitWithMap(*choice.map, IsEventLevel);
  }
  if (IsEventLevel) {
    return board.Init(CheckEventLevel);
  }
  PUserManager& user = PUserManager::Inst();
  if (user.IsTestLevel) {
    CheckLevel = user.TestLv;
  }
  return board.Init(CheckLevel);
}

void PScenePlay::OnDisable() {
  if (PPlayManager::IsValid()) {
    PPlayManager::Inst().Release();
  }
}
