#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PHudMoves.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PLevelHudSource.h"
#include "puzzle/PLevelPopupActions.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupMission.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The level in play as the HUD and the popups see it: plain values the test sets, and a journal of
// what the popups asked for. Its restart does what the level's own restart does for the HUD: the
// values of the level's start, a rebuilt mission panel and the mission popup again.
class StandInLevel : public platform::Component, public PLevelHudSource, public PLevelPopupActions {
 public:
  int nScore = 0;
  int nMoves = 20;
  int nLimit = 20;
  int nTarget = 1000;
  std::array<int, 3> steps = {40, 70, 100};
  std::array<EMission, 3> missions = {EMission::PET1, EMission::NONE, EMission::ICE};
  std::array<int, 3> targets = {12, 0, 5};
  std::array<int, 3> counts = targets;
  int nRunID = 1;

  int restarts = 0;
  int bonusEnds = 0;
  std::vector<int> idleWrites;

  int score() const override { return nScore; }
  int moveLimit() const override { return nMoves; }
  int targetScore() const override { return nTarget; }
  std::array<int, 3> starSteps() const override { return steps; }
  EMission missionType(int place) const override { return missions[place]; }
  int missionTarget(int place) const override { return targets[place]; }
  int missionCount(int place) const override { return counts[place]; }

  int runID() const override { return nRunID; }
  void RestartLevel() override {
    ++restarts;
    ++nRunID;
    nScore = 0;
    nMoves = nLimit;
    counts = targets;
    PUIManager::Inst().hudMission()->Init();
    PUIManager::Inst().uiPopupMission()->Create();
  }
  void EndBonusPhase() override { ++bonusEnds; }
  void ResumeIdle(int nRun) override { idleWrites.push_back(nRun); }
};

// A "Level" scene with the HUD and popup layers, the HUD templates and a stand-in level wired to
// the registry; "Admob" is a bare stand-in.
class HudFixture : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterHudTemplates(engine().templates());
    engine().scenes().Register("Level", [](platform::World& w) {
      BuildLevelHud(w.Create("UI Root (2D)"));
      w.Create("Level Stand-in").AddComponent<StandInLevel>();
    });
    engine().scenes().Register("Admob", [](platform::World& w) { w.Create("AdmobStandIn"); });
    StartLevel();
  }

  // Loads the level scene afresh and starts its HUD, as the level scene does at a level start.
  void StartLevel() {
    engine().scenes().LoadScene("Level");
    engine().scenes().ApplyPendingLoad();
    level = world().FindComponent<StandInLevel>();
    ui().SetLevel(*level, *level, *level);
    ui().Init();
    Frames(1);
  }

  PUIManager& ui() { return PUIManager::Inst(); }
  PHudMoves& moves() { return *ui().hudMoves(); }
  PHudMission& mission() { return *ui().hudMission(); }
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

  StandInLevel* level = nullptr;
};

}  // namespace testing_support
