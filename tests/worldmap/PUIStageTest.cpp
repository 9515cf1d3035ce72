/*
 * Creates single stage nodes from their templates, without a stage map around them, and checks how
 * they react and look. Whether a click opens a popup depends on the node's index and the frontier
 * in the progress store, so the click tests vary these two. The look depends on the grade given to
 * SetClear, which must also clear away what an earlier call left.
 */
#include "worldmap/PUIStage.h"

#include <gtest/gtest.h>

#include <string>

#include "GameMap.h"
#include "WorldMapFixture.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "worldmap/PLevelPopupTemplates.h"
#include "worldmap/PUIPopupLevel.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

// Stage nodes of a stage map on the game's map, over the real progress store.
class PUIStageTest : public WorldMapFixture {
 protected:
  void SetUp() override {
    PrepareReturningPlayer(engine());
    EnterGameMap(backend());
    FreshProgress().nowStageIndex(10);
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    WorldMapFixture::TearDown();
  }
  // The index is what is compared with the frontier, while the stage ID is the number the node
  // carries. For a stage it is the index plus one; for a gate it is the gate's own number, as with
  // index 10 and ID 1 below. Each call creates a new object, and the earlier ones stay in the
  // world.
  PUIStage& Node(bool lock, int stageIndex, int stageID) {
    GameObject* object = engine().templates().Instantiate(
        world(), lock ? kLockNodeTemplate : kStageNodeTemplate, nullptr);
    EXPECT_NE(object, nullptr);
    auto& node = *object->GetComponent<PUIStage>();
    node.stageIndex = stageIndex;
    node.stageID(stageID);
    return node;
  }
  PUIPopup* Shown(E_POPUP popup) {
    PUIPopup* p = PWorldMapUIManager::Inst().Popup(popup);
    return p != nullptr && p->IsShowing() ? p : nullptr;
  }
  static bool Active(PUIStage& node, const char* child) {
    GameObject* object = node.gameObject().Find(child);
    return object != nullptr && object->activeInHierarchy();
  }
};

TEST_F(PUIStageTest, AClickOpensTheLevelPopupOfAReachedStageOnly) {
  struct Case {
    int stageIndex;
    bool opens;
  };
  // With the frontier at 10, index 11 is the first stage not reached, 10 is the frontier itself
  // and 3 lies behind it.
  for (const Case& c : {Case{11, false}, Case{10, true}, Case{3, true}}) {
    SCOPED_TRACE(c.stageIndex);
    PUIStage& node = Node(false, c.stageIndex, c.stageIndex + 1);
    EXPECT_EQ(node.gameObject().Find("Label (Level)")->GetComponent<platform::Label>()->text(),
              std::to_string(c.stageIndex + 1));
    node.gameObject().GetComponent<platform::Button>()->OnClick();
    Frames(1);
    auto* level = dynamic_cast<PUIPopupLevel*>(Shown(E_POPUP::Level));
    ASSERT_EQ(level != nullptr, c.opens);
    if (level != nullptr) {
      EXPECT_EQ(level->stageID(), c.stageIndex + 1);
      EXPECT_EQ(level->stageIndex(), c.stageIndex);
      // The popup is hidden again, so that in the next round a showing popup can only come from
      // that round's click.
      level->Hide();
    }
  }
}

TEST_F(PUIStageTest, ALockGateReactsOnlyWhileTheFrontierStandsOnIt) {
  // The round that opens the popup comes last. Nothing closes it here, so in a later round it
  // would still count as shown. The indexes 9 and 11 are the nearest on either side of the gate.
  for (int frontier : {9, 11, 10}) {
    SCOPED_TRACE(frontier);
    progress().nowStageIndex(frontier);
    PUIStage& gate = Node(true, 10, 1);
    gate.OnClickStage();
    Frames(1);
    EXPECT_EQ(Shown(E_POPUP::LevelLocked) != nullptr, frontier == 10);
    EXPECT_EQ(Shown(E_POPUP::Level), nullptr) << "a gate never opens the level popup";
  }
}

TEST_F(PUIStageTest, SetClearShowsTheGradeAndTheRoadOrOpensTheGate) {
  struct Case {
    bool lock;
    int grade;
    int stars;  // lit stars of the stage's rating; -1: a gate's release mark
  };
  for (const Case& c : {Case{false, 2, 2}, Case{false, 0, 0}, Case{false, 3, 3}, Case{true, 1, -1},
                        Case{true, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.lock) + " " + std::to_string(c.grade));
    PUIStage& node = Node(c.lock, 5, 6);
    node.SetClear(1, false);  // a previous state that the next one replaces
    node.SetClear(c.grade, false);
    Frames(1);
    EXPECT_EQ(node.IsClear(), c.grade > 0);
    if (c.lock) {
      EXPECT_EQ(Active(node, "Stage Lock (Deco)"), c.grade == 0);
    } else {
      // The two road sprites take turns, so both are checked: one on and the other off.
      EXPECT_EQ(Active(node, "Sprite (Road)"), c.grade > 0);
      EXPECT_EQ(Active(node, "Sprite (Road) D"), c.grade == 0);
    }
    if (c.grade > 0) {
      const std::string decoration =
          c.lock ? "Level Release on Map" : "Level Rating on Map-" + std::to_string(c.grade);
      int decorations = 0;
      for (std::size_t i = 0; i < node.gameObject().childCount(); ++i) {
        const std::string& name = node.gameObject().child(i).name();
        // The short prefix fits both "Level Rating on Map" and "Level Release on Map", so a
        // leftover of the earlier SetClear(1) would raise the count to two.
        decorations += name.starts_with("Level R") ? 1 : 0;
        if (name.starts_with(decoration) && c.stars > 0) {
          EXPECT_EQ(node.gameObject().child(i).childCount(), static_cast<std::size_t>(c.stars));
        }
      }
      EXPECT_EQ(decorations, 1) << "the previous decoration is removed";
      EXPECT_EQ(
          node.gameObject().Find("Sprite (StageBtn)")->GetComponent<platform::Sprite>()->spriteName,
          PUIStage::kButtonSprite);
    }
  }
}

}  // namespace
