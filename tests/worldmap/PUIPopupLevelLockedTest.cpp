/*
 * Plays the popup that blocks a map gate, on the real map with real progress and quest counts. The
 * gate opens in one of two ways: by owning enough flowers, which are kept, or by paying 20 berries
 * after a confirming question. Opening moves the stage index from 29 to 30, initialises the map
 * again and reports one opened gate to the quests. Each test starts from Reset, which puts the
 * player back at the gate with nothing counted, and tests that loop over cases call it again for
 * each case.
 */
#include "worldmap/PUIPopupLevelLocked.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameMap.h"
#include "WorldMapFixture.h"
#include "apps/GameSetup.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "meta/PQuestManager.h"
#include "meta/PQuestProgress.h"
#include "meta/ui/PUIPopupNotEnoughBerry.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PUIPopupUnlockConfirm.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

// The gate's popup on the real map, over the real progress store and profile.
class PUIPopupLevelLockedTest : public WorldMapFixture {
 protected:
  // The stage index at which the player stands before the gate; an opened gate makes it 30.
  static constexpr int kGateIndex = 29;

  void SetUp() override {
    GameSetup::RegisterContent(engine());
    PUserManager::Inst().Load(false);
    PUserManager::Inst().IsFirstPlay(false);
    // Reset runs twice. This call gives the map a valid state to load from; the one at the end
    // undoes what the first frames changed and notes the pet world, which exists only once the map
    // is up.
    Reset();
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
    CloseMapNews(backend());
    Reset();
  }
  void TearDown() override {
    // The listener is static and would outlive this test, so it is removed before the base class
    // takes the rest down.
    PUserManager::SetSfxMuteListener(nullptr);
    WorldMapFixture::TearDown();
  }
  // A fresh install's progress in world 1, its stages laid out, standing at the gate; nothing
  // reported. The pet world the map shows now is noted.
  void Reset() {
    FreshProgress()._Init();
    progress().SetWorldOpen("1", true);
    progress().nowStageIndex(kGateIndex);
    // Quest counts are kept apart from the progress store, so fresh progress does not clear them.
    // Without this, a gate opened in one case would add to the count of the next.
    ResetLockQuest();
    shownWorld = PWorldSettingManager::Find();
  }
  // The map initialised again since the last reset: its world switch rebuilt the shown world.
  bool MapInitialised() const { return !shownWorld; }

  PUIPopupLevelLocked& Locked() {
    auto* popup = PWorldMapUIManager::Inst().PopupOf<PUIPopupLevelLocked>(E_POPUP::LevelLocked);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  PUIPopupUnlockConfirm& Confirm() {
    auto* popup = PWorldMapUIManager::Inst().PopupOf<PUIPopupUnlockConfirm>(E_POPUP::UnlockConfirm);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  void OwnFlowers(int count) {
    // A stage cleared with three stars counts as one flower. For 47 flowers, stages 1 to 47 get
    // three stars and stage 48 gets two.
    for (int stageID = 1; stageID <= count; ++stageID) {
      progress().UpdateStageClearGrade(stageID, 3);
    }
    progress().UpdateStageClearGrade(count + 1, 2);  // two stars are no flower
  }
  static PUIPopupNotEnoughBerry& Notice() {
    auto* notice =
        PWorldMapUIManager::Inst().PopupOf<PUIPopupNotEnoughBerry>(E_POPUP::NotEnoughBerry);
    EXPECT_NE(notice, nullptr);
    return *notice;
  }
  // The notice tells the balance and the shortfall.
  static void ExpectToldOf(int berries, int shortfall) {
    EXPECT_EQ(Notice().myBerry->text(),
              GText::LocalText("BerryShop_mine", {std::to_string(berries)}));
    EXPECT_EQ(Notice().requireBerry->text(),
              GText::LocalText("BerryShop_notenough", {std::to_string(shortfall)}));
  }
  bool Shown(const char* path) {
    GameObject* object = Locked().gameObject().Find(path);
    // Needs the object and all its parents active; a path that is not found counts as not shown.
    return object != nullptr && object->activeInHierarchy();
  }
  // The buttons a player taps.
  void Tap(const char* path) {
    GameObject* button = Locked().gameObject().Find(path);
    ASSERT_NE(button, nullptr) << path;
    // Runs the handler even if the button has just been hidden, which lets the double tap tests
    // send a second tap.
    button->GetComponent<platform::Button>()->OnClick();
  }
  void TapYes() {
    Confirm().gameObject().Find("Button (Yes)")->GetComponent<platform::Button>()->OnClick();
  }

  // The lock-gate quests of the table counted from nothing again.
  static void ResetLockQuest() {
    for (const PQuest& quest : PQuestManager::SetPQuest()) {
      if (quest.IsEqual("Level", "Lock")) {
        // The table gives the quest's number, and the status to clear is looked up by it; clearing
        // isComplete too lets the quest count again.
        PQuestStatus& status = PQuestManager::Inst().Get(quest.seq.value());
        status.count(0);
        status.isComplete(false);
      }
    }
  }
  // The opened gates the quests have counted.
  static int Reported() { return QuestProgress("Level", "Lock"); }

  platform::Ref<PWorldSettingManager> shownWorld;
};

TEST_F(PUIPopupLevelLockedTest, FlowersOpenTheGateFromItsPriceOnAndAreNotSpent) {
  struct Case {
    int lock;
    int flowers;
    bool opens;
  };
  // Both sides of the price are tried: lock 4 costs 4 x 12 = 48, so 47 fails, and from lock 5 on
  // the factor is 15, so 5 x 15 = 75 and 74 fails.
  for (const Case& c : {Case{4, 48, true}, Case{4, 47, false}, Case{5, 74, false},
                        Case{5, 75, true}, Case{1, 12, true}, Case{1, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.lock) + " " + std::to_string(c.flowers));
    Reset();
    OwnFlowers(c.flowers);
    Locked().Init(c.lock);
    Frames(1);
    const int price = c.lock < 5 ? c.lock * 12 : c.lock * 15;
    EXPECT_EQ(Locked().lbFlower->text(), std::to_string(c.flowers) + "/" + std::to_string(price));
    EXPECT_EQ(Locked().lbNeedFlower->text(), std::to_string(price));
    EXPECT_EQ(Locked().lbNeedBerry->text(), "20");
    EXPECT_EQ(Shown(PUIPopupLevelLocked::kFlowerButton), c.opens);
    EXPECT_EQ(Shown(PUIPopupLevelLocked::kFlowerButtonDisabled), !c.opens);
    // Called directly, so the method itself has to refuse when the flowers fall short.
    Locked().OnReleaseByFlower();  // also when the button is hidden
    Frames(1);
    EXPECT_EQ(progress().nowStageIndex(), kGateIndex + (c.opens ? 1 : 0));
    EXPECT_EQ(Locked().IsShowing(), !c.opens);
    EXPECT_EQ(progress().Flower(), c.flowers);
    EXPECT_EQ(MapInitialised(), c.opens) << "an opened gate initialises the map";
    EXPECT_EQ(Reported(), c.opens ? 1 : 0);
  }
}

TEST_F(PUIPopupLevelLockedTest, ADoubleTapOpensTheGateOnce) {
  OwnFlowers(12);
  Locked().Init(1);
  Frames(1);
  // No frame runs between the two taps, so the second one reaches a gate that is already open;
  // without a guard the index would reach 31.
  Tap(PUIPopupLevelLocked::kFlowerButton);
  Tap(PUIPopupLevelLocked::kFlowerButton);
  Frames(1);
  EXPECT_EQ(progress().nowStageIndex(), kGateIndex + 1);
  EXPECT_EQ(Reported(), 1);
  EXPECT_TRUE(MapInitialised());
  // Lv is one more than the stage index: index 30 gives 31.
  EXPECT_EQ(progress().Lv(), kGateIndex + 2) << "the store initialised with the new frontier";
}

TEST_F(PUIPopupLevelLockedTest, TheBerryPriceIsPaidOnceAndTooFewBerriesSpendNothing) {
  struct Case {
    int berries;
    bool opens;
    int left;
  };
  // The price is 20: 20 leaves 0, 55 leaves 35, and 19 is refused and stays 19, with a shortfall
  // of 1.
  for (const Case& c :
       {Case{20, true, 0}, Case{19, false, 19}, Case{55, true, 35}, Case{0, false, 0}}) {
    SCOPED_TRACE(c.berries);
    Reset();
    PUserManager::Inst().Berry(c.berries);
    Locked().Init(3);
    Frames(1);
    Tap("Animation/Button (Release by Berry)");
    Frames(1);
    ASSERT_TRUE(Confirm().IsShowing());
    EXPECT_EQ(PUserManager::Inst().Berry(), c.berries) << "asking costs nothing";
    TapYes();
    // A second payment would show in the 55 case, where 15 berries would be left to take or a
    // notice would appear.
    TapYes();  // a double tap
    Frames(1);
    EXPECT_FALSE(Confirm().IsShowing());
    EXPECT_EQ(PUserManager::Inst().Berry(), c.left);
    EXPECT_EQ(progress().nowStageIndex(), kGateIndex + (c.opens ? 1 : 0));
    EXPECT_EQ(Locked().IsShowing(), !c.opens);
    EXPECT_EQ(Reported(), c.opens ? 1 : 0);
    EXPECT_EQ(Notice().IsShowing(), !c.opens);
    if (!c.opens) {
      ExpectToldOf(c.berries, 20 - c.berries);
    }
    // The notice stays open after a refusal and would spoil the next case's check that it is
    // hidden.
    Notice().Hide();
  }
}

TEST_F(PUIPopupLevelLockedTest, TooFewBerriesShowTheMapsBerryNoticeWithTheShortfall) {
  PUserManager::Inst().Berry(7);
  Locked().Init(2);
  Locked().OnReleaseByBerry();
  // Follows the question directly, before any frame has run, and the answer must still be 20 - 7 =
  // 13 short.
  Confirm().OnYes();
  Frames(1);
  EXPECT_TRUE(Notice().IsShowing());
  ExpectToldOf(7, 13);
  EXPECT_TRUE(Locked().IsShowing());
  EXPECT_EQ(PUserManager::Inst().Berry(), 7);
}

TEST_F(PUIPopupLevelLockedTest, TheBackKeyClosesTheQuestionFirstThenThePopup) {
  PUserManager::Inst().Berry(40);
  Locked().Init(1);
  Locked().OnReleaseByBerry();
  Frames(1);
  // One key for each frame: the first closes the question on top and must not reach the popup
  // below it. The 40 berries would cover the price, so the unchanged balance shows that closing
  // does not count as a yes.
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(Confirm().IsShowing());
  EXPECT_TRUE(Locked().IsShowing());
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(Locked().IsShowing());
  EXPECT_EQ(PUserManager::Inst().Berry(), 40);
  EXPECT_EQ(progress().nowStageIndex(), kGateIndex);
}

}  // namespace
