#pragma once

#include <functional>
#include <string_view>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "puzzle/LevelFixture.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBoardFixture.h"
#include "puzzle/PBoardScene.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PHudMoves.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PLevelHudLink.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PPuzzleTemplates.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupMission.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The level the HUD is shown over: 20 moves, a target score of 1000 with its stars at 40, 70 and
// 100 percent, and the missions {PET1, NONE, ICE} asking for 12 and 5. Its board has no line but
// a hint, and no pet maker, so nothing moves on it until a swap.
inline PMapData HudLevel() {
  PBoardFixture::Options options;
  options.makers = "0000000";
  PMapData map = PBoardFixture::Build(kThree, options);
  map.limit = 20;
  map.score = 1000;
  map.step() = {40, 70, 100};
  map.missionType() = {EMission::PET1, EMission::NONE, EMission::ICE};
  map.missionCnt() = {12, 0, 5};
  return map;
}

// The "Level" scene as the game builds it (the board, the HUD and popup layers, the controller
// that joins them to the level in play) over the puzzle and HUD templates; "Admob" is bare.
inline void RegisterLevelScene(platform::Engine& engine) {
  RegisterPuzzleTemplates(engine.templates());
  RegisterHudTemplates(engine.templates());
  engine.scenes().Register("Level", [](platform::World& w) {
    PBoardScene::Build(w);
    BuildLevelHud(*w.Find("/UI Root (2D)"));
    w.Create("ScenePlay").AddComponent<PLevelHudLink>();
  });
  engine.scenes().Register("Admob", [](platform::World& w) { w.Create("AdmobStandIn"); });
}

// Loads the level scene afresh and starts the level in it as the scene does (the board, then the
// HUD, then the play manager), frame by frame until its mission popup has gone and it waits for
// the player's input.
inline void StartLevelScene(platform::Engine& engine, const PMapData& map,
                            const std::function<void()>& frame) {
  engine.scenes().LoadScene("Level");
  engine.scenes().ApplyPendingLoad();
  EXPECT_TRUE(PBlockManager::Inst().InitWithMap(map, false));
  engine.world().FindComponent<PLevelHudLink>()->Connect();
  PPlayManager& play = PPlayManager::Inst();
  play.Init();
  for (int i = 0; i < 60 * 10 && !play.waitingForInput(); ++i) {
    frame();
  }
  EXPECT_TRUE(play.waitingForInput()) << "the level does not come to wait for input";
}

// A level in play in the "Level" scene with its HUD and popups, run by the real play manager.
class HudFixture : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterLevelScene(engine());
    StartLevel();
  }

  void StartLevel(const PMapData& map = HudLevel()) {
    StartLevelScene(engine(), map, [this] { Frames(1); });
  }

  PUIManager& ui() { return PUIManager::Inst(); }
  PHudMoves& moves() { return *ui().hudMoves(); }
  PHudMission& mission() { return *ui().hudMission(); }
  PPlayManager& play() { return PPlayManager::Inst(); }
  // The level in play as the board loaded it, which the HUD reads.
  PMapData& level() { return PBlockManager::Inst().map(); }
  // Counts the mission of the place down to the count, one hit after another.
  void CountDown(int place, int count) {
    while (play().missionCount(place) > count) {
      play().UpdateMission(level().missionType()[place]);
    }
  }
  void Back() {
    engine().input().QueueBackKey();
    Frames(1);
  }
  // A touch on the named button below the object, delivered in the next frame.
  void Click(const platform::GameObject& root, std::string_view button) {
    platform::GameObject* target = root.Find(button);
    ASSERT_NE(target, nullptr) << button;
    const platform::Vec2 point = target->GetComponent<platform::HitArea>()->SceneCenter();
    engine().input().Queue({platform::Input::TouchKind::Click, point, {}});
    Frames(1);
  }
  static bool Shown(const platform::Component* component) {
    return component != nullptr && component->gameObject().activeInHierarchy();
  }
};

}  // namespace testing_support
