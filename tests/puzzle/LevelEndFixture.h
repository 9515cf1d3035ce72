#pragma once

#include <map>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "platform/Engine.h"
#include "puzzle/PBoardScene.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PLevelEvents.h"
#include "puzzle/PLevelHudLink.h"
#include "puzzle/PLevelProgress.h"
#include "puzzle/PUIManager.h"

// The progress store as a level sees it, with the stage table built.
class StandInProgress : public platform::Component, public PLevelProgress {
 public:
  int nPlay = 0;
  int nNow = 0;
  std::string strEvent;
  std::map<int, int> grades;
  std::map<int, int> clearCounts;
  int allLevelClearShown = 0;
  std::vector<std::pair<int, int>> berryNotices;

  int playStageIndex() const override { return nPlay; }
  void playStageIndex(int value) override { nPlay = value; }
  int nowStageIndex() const override { return nNow; }
  void nowStageIndex(int value) override { nNow = value; }
  std::string eventStageIndex() const override { return strEvent; }
  int GetStageID(int index) const override { return index >= 0 && index < 372 ? index + 1 : -1; }
  int GetStageClearGrade(int id) const override { return grades.contains(id) ? grades.at(id) : 0; }
  void UpdateStageClearGrade(int id, int grade) override {
    grades[id] = std::max(grades[id], grade);
  }
  int GetStageClearCount(int id) const override {
    return clearCounts.contains(id) ? clearCounts.at(id) : 0;
  }
  void ShowAllLevelClear() override { ++allLevelClearShown; }
  void ShowNotEnoughBerry(int berry, int need) override { berryNotices.emplace_back(berry, need); }
};

// The event manager as a level sees it.
class StandInEvents : public platform::Component, public PLevelEvents {
 public:
  bool IsStrawberry = false;
  std::vector<std::string> cleared;
  int levelClears = 0;
  int flowers = 0;

  bool CheckStrawBerryLevel() const override { return IsStrawberry; }
  void ClearStrawberryStage(const std::string& name) override { cleared.push_back(name); }
  void AddLevelClear() override { ++levelClears; }
  void AddFlower() override { ++flowers; }
};

// A level in play in a "Level" scene with its HUD and popups, the progress store and the event
// manager stood in for.
class LevelEndFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    RegisterHudTemplates(engine().templates());
    engine().scenes().Register("Level", [](platform::World& w) {
      PBoardScene::Build(w);
      BuildLevelHud(*w.Find("/UI Root (2D)"));
      w.Create("ScenePlay").AddComponent<PLevelHudLink>();
    });
    engine().scenes().Register("Admob", [](platform::World& w) { w.Create("AdmobStandIn"); });
    engine().scenes().LoadScene("Level");
    engine().scenes().ApplyPendingLoad();
    // Both live for the whole game, as the managers they stand in for do.
    for (platform::GameObject* object : {&world().Create("Progress"), &world().Create("Events")}) {
      world().KeepAcrossLoads(*object);
    }
    m_progress = &world().Find("/Progress")->AddComponent<StandInProgress>();
    m_events = &world().Find("/Events")->AddComponent<StandInEvents>();
  }

  // The level on its stage id, started as the level scene starts it.
  void StartStage(const PMapData& map, int nStageID) {
    progress().nPlay = nStageID - 1;
    progress().nNow = nStageID - 1;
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

  StandInProgress& progress() { return *m_progress; }
  StandInEvents& events() { return *m_events; }
  PUIManager& ui() { return PUIManager::Inst(); }
  static bool Shown(const platform::Component* popup) {
    return popup != nullptr && popup->gameObject().activeInHierarchy();
  }
  float speed() { return engine().time().timeScale(); }

  std::vector<int> fired;  // the frame of each special hit
  int frame = 0;

 private:
  StandInProgress* m_progress = nullptr;
  StandInEvents* m_events = nullptr;
};
