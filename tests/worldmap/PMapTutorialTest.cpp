#include "worldmap/PMapTutorial.h"

#include <gtest/gtest.h>

#include <string>

#include "GameMap.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GVBNotificationManager.h"
#include "platform/Camera.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PTutorialManager.h"
#include "puzzle/PUIPopupTutorial.h"
#include "puzzle/TutoAnchorSet.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using UI = PWorldMapUIManager;

class PMapTutorialTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    PrepareReturningPlayer(engine());
    EnterGameMap(backend());
    progress().Load(false);
    progress()._Init();
    PTutorialManager::Inst().Load(false);
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }

  static UI& ui() { return UI::Inst(); }
  static PWorldMapManager& progress() { return PWorldMapManager::Inst(); }
  static void Frontier(int nStageID) { progress().nowStageIndex(nStageID - 1); }
  void Tap(const GameObject& button) {
    const platform::Vec2 point = button.GetComponent<platform::HitArea>()->SceneCenter();
    for (auto kind : {platform::Input::TouchKind::Press, platform::Input::TouchKind::Release,
                      platform::Input::TouchKind::Click}) {
      engine().input().Queue({kind, point, {}});
    }
    Frames(1);
  }
  static GameObject* Child(const PUIPopupTutorial& popup, const std::string& path) {
    return popup.gameObject().Find(path);
  }
};

// Each map tutorial shows once, at its stage only; one asked for at another stage stays for a later
// moment at its own, and the stage and type together name it: the laboratory's of stage 8 is
// another than that of stage 5.
TEST_F(PMapTutorialTest, EachIdAndKindShowsOnceAndOnlyAtItsStage) {
  struct Case {
    int frontier;
    int stageID;
    const char* type;
    bool shown;
  };
  const Case cases[] = {
      {1, 2, "LandChange", false},                               // not yet at its stage
      {2, 2, "LandChange", true},  {2, 2, "LandChange", false},  // once only
      {5, 5, "Lab", true},         {5, 8, "Lab", false},        {5, 5, "Lab", false},
      {8, 8, "Lab", true},         {8, 8, "Lab", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frontier) + " " + std::to_string(c.stageID) + c.type);
    Frontier(c.frontier);
    PUIPopupTutorial* tutorial = PMapTutorial::Show(c.stageID, c.type);
    EXPECT_EQ(tutorial != nullptr, c.shown);
    if (tutorial != nullptr) {
      EXPECT_TRUE(tutorial->IsShowing());
      tutorial->Hide();
    }
  }
  // Kept across a restart: what was shown stays shown.
  ASSERT_TRUE(PTutorialManager::Inst().Save(false));
  EXPECT_EQ(GCryptPlayerPrefs::GetString(PTutorialManager::kStoreKey, ""),
            "2_LandChange@False 5_Lab@False 8_Lab@False");
  PTutorialManager::Inst().Load(false);
  Frontier(2);
  EXPECT_EQ(PMapTutorial::Show(2, "LandChange"), nullptr);
}

// The tutorials that point at a feature's button show at their stage like every other: each
// feature's button is on the map.
TEST_F(PMapTutorialTest, AFeaturesTutorialShowsAtItsStage) {
  struct Case {
    int stageID;
    const char* type;
  };
  for (const Case& c :
       {Case{1, "Roulette"}, Case{3, "FreeReward"}, Case{4, "Quest"}, Case{5, "Lab"}}) {
    SCOPED_TRACE(c.type);
    Frontier(c.stageID);
    PUIPopupTutorial* tutorial = PMapTutorial::Show(c.stageID, c.type);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsShowing());
    EXPECT_FALSE(PTutorialManager::Inst().IsPending(PTutorialManager::MapKey(c.stageID, c.type)));
    tutorial->Hide();
  }
}

// The pet world is explained when the map comes up for a player whose stage to play is the second,
// and only then.
TEST_F(PMapTutorialTest, TheMapExplainsThePetWorldAtTheSecondStage) {
  const std::string key = PTutorialManager::MapKey(2, "LandChange");
  for (const int stage : {3, 1}) {
    SCOPED_TRACE(stage);
    Frontier(stage);
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
    EXPECT_TRUE(PTutorialManager::Inst().IsPending(key));
  }
  Frontier(2);
  engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
  engine().scenes().ApplyPendingLoad();
  Frames(2);
  EXPECT_FALSE(PTutorialManager::Inst().IsPending(key));
  const GameObject* shown = world().Find("Tutorial-2-LandChange(Clone)");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->activeInHierarchy());
}

// Next shows the second step; its button confirms and closes the tutorial, the laboratory's asking
// for notifications as it does; skip and the back key close it at once.
TEST_F(PMapTutorialTest, NextSkipAndConfirmButtonsAct) {
  Frontier(5);
  PUIPopupTutorial* lab = PMapTutorial::Show(5, "Lab");
  ASSERT_NE(lab, nullptr);
  Frames(1);
  EXPECT_EQ(lab->step(), 0);
  EXPECT_FALSE(Child(*lab, "Root/Step 2")->activeSelf());
  Tap(*Child(*lab, "Root/Step 1/Button (Next)"));
  EXPECT_EQ(lab->step(), 1);
  EXPECT_FALSE(Child(*lab, "Root/Step 1")->activeSelf());
  EXPECT_TRUE(Child(*lab, "Root/Step 2")->activeSelf());
  EXPECT_FALSE(GVBNotificationManager::Inst().enableRemote());
  Tap(*Child(*lab, "Root/Step 2/Button (CheckPush)"));
  EXPECT_FALSE(lab->IsShowing());
  EXPECT_TRUE(GVBNotificationManager::Inst().enableRemote());

  const std::string keys[] = {"skip", "back"};
  for (const std::string& how : keys) {
    SCOPED_TRACE(how);
    PTutorialManager::Inst().Load(false);
    Frontier(2);
    PUIPopupTutorial* tutorial = PMapTutorial::Show(2, "LandChange");
    ASSERT_NE(tutorial, nullptr);
    Frames(1);
    if (how == "skip") {
      Tap(*Child(*tutorial, "Root/Step 1/Button (Skip)"));
    } else {
      engine().input().QueueBackKey();
      Frames(1);
    }
    EXPECT_FALSE(tutorial->IsShowing());
    EXPECT_EQ(tutorial->step(), 0);
  }
}

// On a screen narrower than 0.55 the popup's root object moves up as it is shown, by the board's
// offset rule and the notch; on a wider one it stays.
TEST_F(PMapTutorialTest, ATallScreenMovesTheRootUp) {
  auto* mapCamera = world().FindComponent<platform::Camera>();
  ASSERT_NE(mapCamera, nullptr) << "the map's camera";
  platform::Camera& camera = *mapCamera;
  PUserManager::Inst().NotchSpace = 10;
  struct Case {
    float aspect;
    float rise;
  };
  const Case cases[] = {{0.5f, 105 / 0.5f + 10}, {0.5625f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aspect);
    camera.aspect = c.aspect;
    auto* tutorial = dynamic_cast<PUIPopupTutorial*>(ui().GetPopupTutorial(2, "LandChange"));
    ASSERT_NE(tutorial, nullptr);
    tutorial->Hide();
    GameObject& root = world().Create("Root", &tutorial->gameObject());
    tutorial->rootPos = &root;
    tutorial->Show();
    EXPECT_FLOAT_EQ(root.transform().localPosition().y, c.rise);
  }
}

// The roulette tutorial's guide line points at the roulette's spin button from the upper popup
// layer: a tall screen moves the steps up and the line stays on the button; it moves with that
// layer itself, and hides with its step.
TEST_F(PMapTutorialTest, TheGuideLineKeepsToTheUpperLayerWhileTheStepsRise) {
  auto* mapCamera = world().FindComponent<platform::Camera>();
  ASSERT_NE(mapCamera, nullptr) << "the map's camera";
  platform::Camera& camera = *mapCamera;
  GameObject& layer = *world().Find("Panel (Popup upper)");
  struct Case {
    float aspect;
    float layerY;
    float rise;
  };
  const Case cases[] = {{0.5f, 0, 210}, {0.5625f, 0, 0}, {0.5f, -30, 210}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.aspect) + " " + std::to_string(c.layerY));
    camera.aspect = c.aspect;
    layer.transform().SetLocalPosition({0, c.layerY, 0});
    auto* tutorial = dynamic_cast<PUIPopupTutorial*>(ui().GetPopupTutorial(1, "Roulette"));
    ASSERT_NE(tutorial, nullptr);
    Frames(1);
    const GameObject* text = Child(*tutorial, "Root/Step 1/Panel (Text)");
    const GameObject* line = Child(*tutorial, "Root/Step 1/Guide Line");
    ASSERT_TRUE(text != nullptr && line != nullptr);
    EXPECT_FLOAT_EQ(text->transform().position().y, c.layerY + 40 + c.rise);
    const TutoAnchorSet* anchor = line->GetComponent<TutoAnchorSet>();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->guideLine.get(), line->GetComponent<platform::Sprite>());
    EXPECT_FLOAT_EQ(line->transform().position().x, -130);
    EXPECT_FLOAT_EQ(line->transform().position().y, c.layerY - 200);
    tutorial->OnClickNext();
    EXPECT_FALSE(line->activeInHierarchy()) << "the second step shows no line";
    tutorial->Hide();
  }
}

}  // namespace
