/*
 * Opens the stage map by touch, taps its nodes and reads what the nodes, the frontier marker and
 * the scroll view show. A test first stores the grades it needs and then calls OpenAt, which sets
 * the frontier, loads the map scene, closes the popups in the way and taps the stages button.
 * Indexes count from 0 and stage numbers from 1, with thirty to a map: the first map holds the
 * indexes 0 to 29, and its last node is a gate.
 */
#include "worldmap/PUIStageMap.h"

#include <gtest/gtest.h>

#include <string>

#include "GameMap.h"
#include "apps/GameSetup.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "puzzle/PScenePlay.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PStageMapContent.h"
#include "worldmap/PUIPopupLevel.h"
#include "worldmap/PUIPopupLevelLocked.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

constexpr const char* kStagesButton = "Panel (HUD)/HUD/Bottom/Button (Stages)";

// The map scene with a returning player over the real progress store and profile; the stage map
// is opened by the player's touch on the HUD's stages button.
class PUIStageMapTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    GameSetup::RegisterContent(engine());
    PUserManager::Inst().Load(false);
    // Loading replaces what the progress store holds, so the world is opened after it; the other
    // way round, the load could undo the change.
    progress().Load(false);
    PUserManager::Inst().IsFirstPlay(false);
    progress().SetWorldOpen("1", true);
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }
  static PWorldMapManager& progress() { return PWorldMapManager::Inst(); }

  // Enters the map with the frontier at the index and opens the stage map.
  PUIStageMap& OpenAt(int frontier) {
    progress().nowStageIndex(frontier);
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    // LoadScene leaves the change pending. It is applied at once, so that both frames below
    // already run in the map scene.
    engine().scenes().ApplyPendingLoad();
    Frames(2);
    // The tap on the stages button is aimed at a position on the screen, so popups are closed
    // first to keep them from taking it.
    CloseMapNews(backend());
    // Past the fixed stages the map starts with the last-stage notice; the player closes it.
    if (Shown(E_POPUP::LevelMaxClear) != nullptr) {
      engine().input().QueueBackKey();
      Frames(1);
    }
    Touch(kStagesButton);
    GameObject* map = world().Find(std::string("UI Root (2D)/") + kStageMapPath);
    EXPECT_NE(map, nullptr);
    auto* stageMap = map->GetComponent<PUIStageMap>();
    EXPECT_TRUE(stageMap->IsShowing());
    return *stageMap;
  }
  // A player's tap on the object, where it is drawn.
  void Touch(const std::string& path) {
    // A missing object ends only this helper: the test is marked as failed, but the caller runs
    // on.
    GameObject* object = world().Find(path);
    ASSERT_NE(object, nullptr) << path;
    TouchAt(*object);
  }
  void TouchAt(const GameObject& object) {
    // The position is read at the moment of the tap, so it follows any scrolling done before. The
    // click is only queued, and the frames after it deliver it and let its effect show.
    const platform::Vec3 at = object.transform().position();
    engine().input().Queue({platform::Input::TouchKind::Click, {at.x, at.y}, {}});
    Frames(2);
  }
  static PUIPopup* Shown(E_POPUP popup) {
    // Null stands for a popup that does not exist as well as for a hidden one. Callers may pass it
    // straight to dynamic_cast, which gives null for null.
    PUIPopup* p = PWorldMapUIManager::Inst().Popup(popup);
    return p != nullptr && p->IsShowing() ? p : nullptr;
  }
  static std::string ButtonSprite(PUIStage& node) {
    return node.gameObject()
        .Find("Sprite (StageBtn)")
        ->GetComponent<platform::Sprite>()
        ->spriteName;
  }
  // The grade of the rating decoration the node shows; 0: none.
  static int RatingShown(PUIStage& node) {
    // Compares only the start of each child's name, so anything that follows the grade in the name
    // does not matter.
    for (int grade = 1; grade <= 3; ++grade) {
      const std::string name = "Level Rating on Map-" + std::to_string(grade);
      for (std::size_t i = 0; i < node.gameObject().childCount(); ++i) {
        if (node.gameObject().child(i).name().starts_with(name)) {
          return grade;
        }
      }
    }
    return 0;
  }
  static bool Flower(PUIStage& node, const std::string& decoration) {
    // Reads activeSelf, because a node out of view is switched off as a whole and its flower would
    // then count as hidden. A missing decoration counts as no flower.
    GameObject* look = node.gameObject().Find(decoration + "/Clear");
    return look != nullptr && look->activeSelf();
  }
};

TEST_F(PUIStageMapTest, NodesShowNumberGradeAndReachFromTheProgressStore) {
  // The store counts by stage number and Node by index: the grade of stage 9 is expected on the
  // node with index 8.
  progress().UpdateStageClearGrade(9, 3);
  progress().UpdateStageClearGrade(10, 1);
  PUIStageMap& map = OpenAt(11);
  EXPECT_EQ(map.mapID(), 1);
  EXPECT_EQ(map.lbTitle->text(), "Levels 1-30");
  struct Case {
    int stageIndex;
    int grade;
    const char* button;
    bool flower;
  };
  // Grade 3 brings the flower and grade 1 does not. Index 11 is the frontier, reached but not
  // cleared; 12 is the first node beyond it, and 28 the last before the gate.
  for (const Case& c :
       {Case{8, 3, PUIStage::kButtonSprite, true}, Case{9, 1, PUIStage::kButtonSprite, false},
        Case{11, 0, PUIStageMap::kReachedButton, false},
        Case{12, 0, PUIStageMap::kUnreachedButton, false},
        Case{28, 0, PUIStageMap::kUnreachedButton, false}}) {
    SCOPED_TRACE(c.stageIndex);
    PUIStage* node = map.Node(c.stageIndex);
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->lockStage);
    const std::string number = std::to_string(c.stageIndex + 1);
    EXPECT_EQ(node->stageID(), c.stageIndex + 1);
    EXPECT_EQ(node->gameObject().Find("Label (Level)")->GetComponent<platform::Label>()->text(),
              number);
    EXPECT_EQ(RatingShown(*node), c.grade);
    EXPECT_EQ(node->IsClear(), c.grade > 0);
    EXPECT_EQ(ButtonSprite(*node), c.button);
    EXPECT_EQ(Flower(*node, "Position-" + number), c.flower);
  }
  // The map's last node is the first gate, closed.
  PUIStage* gate = map.Node(29);
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->lockStage);
  // A gate carries its own number and not a stage number. Index 29 is place 30, and 30 / 30 gives
  // gate 1; in the same way index 269 below gives gate 9.
  EXPECT_EQ(gate->stageID(), 1);
  EXPECT_TRUE(gate->gameObject().Find("Stage Lock (Deco)")->activeSelf());
  EXPECT_EQ(map.Node(30), nullptr) << "only the map shown has nodes";
  // The marker stands on the frontier.
  ASSERT_NE(map.navi(), nullptr);
  EXPECT_TRUE(map.navi()->gameObject().activeInHierarchy());
  EXPECT_EQ(map.navi()->nowStageIndex, 11);
  // The marker must have arrived before its place is compared, as it would be between two nodes
  // while moving.
  EXPECT_EQ(map.navi()->motion(), PUINavi::E_MOTION::Arrived);
  EXPECT_NEAR(map.navi()->gameObject().transform().position().x,
              map.Node(11)->gameObject().transform().position().x, 1);
}

TEST_F(PUIStageMapTest, ATapOnAReachedNodeOpensItsLevelPopupAndGoPlaysThatStage) {
  struct Case {
    int stageIndex;
    bool opens;
  };
  for (const Case& c : {Case{12, false}, Case{8, true}, Case{11, true}}) {
    SCOPED_TRACE(c.stageIndex);
    // The map is opened anew in each round, because the go button of a round before has left the
    // scene. The node is looked up again for the same reason.
    PUIStageMap& map = OpenAt(11);
    PUIStage* node = map.Node(c.stageIndex);
    ASSERT_NE(node, nullptr);
    // A node out of view is switched off and could not take the tap. Without this check the round
    // that expects no popup would pass for the wrong reason.
    ASSERT_TRUE(node->gameObject().activeInHierarchy()) << "in view";
    TouchAt(node->gameObject());
    auto* level = dynamic_cast<PUIPopupLevel*>(Shown(E_POPUP::Level));
    ASSERT_EQ(level != nullptr, c.opens);
    if (level == nullptr) {
      continue;
    }
    EXPECT_EQ(level->stageID(), c.stageIndex + 1);
    Touch(std::string("UI Root (2D)/") + PWorldMapUIManager::kPopupLayerPath + "/" +
          level->gameObject().name() + "/Animation/Button (Go)");
    Frames(1);
    EXPECT_EQ(engine().scenes().activeScene(), PScenePlay::kSceneName);
    EXPECT_EQ(progress().playStageIndex(), c.stageIndex);
    // Playing a stage is not winning it, so the frontier stays at 11 even in the round that plays
    // index 11 itself.
    EXPECT_EQ(progress().nowStageIndex(), 11);
  }
}

TEST_F(PUIStageMapTest, TheGateOnTheFrontierOpensByFlowersAndTheMapFollowsTheFrontier) {
  // A stage of grade 3 counts as one flower, so this stores twelve. That they are enough for the
  // first gate is confirmed by IsFlowerUnlock below.
  for (int stageID = 1; stageID <= 12; ++stageID) {
    progress().UpdateStageClearGrade(stageID, 3);
  }
  PUIStageMap& map = OpenAt(29);
  PUIStage* gate = map.Node(29);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(map.navi()->nowStageIndex, 29);
  TouchAt(gate->gameObject());
  auto* locked = dynamic_cast<PUIPopupLevelLocked*>(Shown(E_POPUP::LevelLocked));
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->lockNumber(), 1);
  EXPECT_TRUE(locked->IsFlowerUnlock());
  locked->gameObject()
      .Find(PUIPopupLevelLocked::kFlowerButton)
      ->GetComponent<platform::Button>()
      ->OnClick();
  Frames(2);
  // Opening the gate moves the frontier from 29 to 30. With thirty nodes to a map, index 30 is the
  // first node of map 2, so the open stage map has to turn the page by itself.
  EXPECT_EQ(progress().nowStageIndex(), 30);
  EXPECT_EQ(map.mapID(), 2) << "the map follows the frontier past the gate";
  EXPECT_EQ(map.lbTitle->text(), "Levels 31-60");
  ASSERT_NE(map.Node(30), nullptr);
  EXPECT_EQ(ButtonSprite(*map.Node(30)), PUIStageMap::kReachedButton);
  EXPECT_EQ(map.navi()->nowStageIndex, 30);
  // Back on the first map the gate stands open.
  map.OnPrev();
  Frames(1);
  ASSERT_NE(map.Node(29), nullptr);
  EXPECT_FALSE(map.Node(29)->gameObject().Find("Stage Lock (Deco)")->activeInHierarchy());
  EXPECT_TRUE(Flower(*map.Node(29), "Position-Lock-1"));
  EXPECT_FALSE(map.navi()->gameObject().activeInHierarchy()) << "the frontier is on map 2";
}

TEST_F(PUIStageMapTest, MapsPageWithinTheFixedStagesAndScrollWithinTheirBounds) {
  // Ten maps of thirty end at index 299, so the frontier 300 has no node. The last map is shown
  // instead, and the marker is hidden.
  PUIStageMap& map = OpenAt(300);  // past the fixed stages: every stage reached
  EXPECT_EQ(map.mapID(), 10);
  EXPECT_EQ(map.lbTitle->text(), "Levels 271-300");
  EXPECT_FALSE(map.Node(299)->lockStage) << "no gate after the last stage";
  EXPECT_EQ(ButtonSprite(*map.Node(299)), PUIStageMap::kReachedButton);
  EXPECT_FALSE(map.navi()->gameObject().activeInHierarchy());
  EXPECT_FALSE(map.gameObject().Find("Button (Next)")->activeSelf());
  // Called directly although its button is hidden: at the last map the call itself must change
  // nothing.
  map.OnNext();
  EXPECT_EQ(map.mapID(), 10);
  map.OnPrev();
  EXPECT_EQ(map.mapID(), 9);
  // The frontier is far past this gate and lockStage is still true, so the field tells what kind
  // of node it is and not whether it is closed.
  EXPECT_TRUE(map.Node(269)->lockStage);
  EXPECT_EQ(map.Node(269)->stageID(), 9);
  PUIStageMapScroll* view = map.scroll();
  ASSERT_NE(view, nullptr);
  struct Case {
    float drag;
    float expected;
  };
  // Both drags are far longer than the map, so the view must stop exactly on its bounds. Their
  // order matters: the second leaves the view at minY, where the last node is expected in view.
  for (const Case& c : {Case{100000, view->maxY}, Case{-100000, view->minY}}) {
    view->OnDrag({0, c.drag});
    EXPECT_EQ(view->scrollY(), c.expected);
  }
  EXPECT_LT(view->minY, view->maxY);
  // Dragged down to the end: the last node is in view, the first is not.
  Frames(1);
  EXPECT_TRUE(map.Node(269)->gameObject().activeInHierarchy());
  EXPECT_FALSE(map.Node(240)->gameObject().activeInHierarchy()) << "out of view";
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(map.IsShowing());
}

}  // namespace
