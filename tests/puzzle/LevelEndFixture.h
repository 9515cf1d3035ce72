#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LevelFixture.h"
#include "framework/GameSettings.h"
#include "framework/RewardAdsManager.h"
#include "meta/PGameEventManager.h"
#include "platform/Engine.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "platform/ScriptedRewardedVideos.h"
#include "puzzle/PBoardScene.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PLevelHudLink.h"
#include "puzzle/PUIManager.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

// A level in play in a "Level" scene with its HUD and popups, over the game's own progress store
// (its stage table built as the map builds it) and rewarded-video wrapper. A video is ready; the
// wrapper is not made before the level's first request, as in a run of the game.
class LevelEndFixture : public LevelFixture {
 protected:
  LevelEndFixture() { GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF"); }

  void SetUp() override {
    LevelFixture::SetUp();
    RegisterHudTemplates(engine().templates());
    RegisterWorldMapTemplates(engine().templates());
    engine().scenes().Register("Level", [](platform::World& w) {
      PBoardScene::Build(w);
      BuildLevelHud(*w.Find("/UI Root (2D)"));
      w.Create("ScenePlay").AddComponent<PLevelHudLink>();
    });
    engine().scenes().Register("Admob", [](platform::World& w) { w.Create("AdmobStandIn"); });
    engine().scenes().LoadScene("Level");
    engine().scenes().ApplyPendingLoad();
    progress()._Init();
    videos().SetReady(RewardAdsManager::myPlacementId, true);
  }

  // The level on its stage id, the furthest stage reached, started as the level scene starts it.
  void StartStage(const PMapData& map, int nStageID) {
    progress().playStageIndex(nStageID - 1);
    progress().nowStageIndex(nStageID - 1);
    Build(map);
    world().FindComponent<PLevelHudLink>()->Connect();
    play().Init();
    RunUntilIdle();
  }
  // Frames, noting each frame in which a special fired (a blast was started).
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      const int nBlastIndex = play().m_nBlastIndex;
      Frames(1);
      if (play().m_nBlastIndex != nBlastIndex) {
        fired.push_back(frame);
      }
    }
  }
  // Steps until the condition holds; false when it did not within the budget.
  template <class Done>
  bool StepUntil(Done done, int budget = kFrameBudget * 4) {
    for (int i = 0; i < budget && !done(); ++i) {
      Step();
    }
    return done();
  }
  // A touch on the named button below the object, delivered in the next frame.
  void Click(const platform::GameObject& root, std::string_view button) {
    platform::GameObject* target = root.Find(button);
    ASSERT_NE(target, nullptr) << button;
    const platform::Vec2 point = target->GetComponent<platform::HitArea>()->SceneCenter();
    engine().input().Queue({platform::Input::TouchKind::Click, point, {}});
    Step();
  }
  void Back() {
    engine().input().QueueBackKey();
    Step();
  }

  PWorldMapManager& progress() { return PWorldMapManager::Inst(); }
  static PGameEventManager& events() { return PGameEventManager::Inst(); }
  PUIManager& ui() { return PUIManager::Inst(); }
  PWorldMapUIManager& mapUi() { return PWorldMapUIManager::Inst(); }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }
  static bool Shown(const platform::Component* popup) {
    return popup != nullptr && popup->gameObject().activeInHierarchy();
  }
  float speed() { return engine().time().timeScale(); }
  const std::string& scene() { return engine().scenes().activeScene(); }

  std::vector<int> fired;  // the frame of each special hit
  int frame = 0;

 private:
};
