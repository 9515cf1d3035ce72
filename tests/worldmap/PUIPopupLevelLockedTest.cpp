#include "worldmap/PUIPopupLevelLocked.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WorldMapFixture.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "meta/PQuestManager.h"
#include "meta/PQuestProgress.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PHudTemplates.h"
#include "worldmap/PNotEnoughBerryNotice.h"
#include "worldmap/PUIPopupUnlockConfirm.h"
#include "worldmap/PWorldMapPopup.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

// A berry notice of the map that tells what it was filled with.
class BerryNotice : public PUIPopup, public PNotEnoughBerryNotice {
 public:
  BerryNotice() : PUIPopup("OnClick") {}
  std::vector<std::pair<int, int>> filled;
  void Init(int nBerry, int nNeedBerry) override {
    EXPECT_TRUE(IsShowing()) << "shown first, then filled";
    filled.emplace_back(nBerry, nNeedBerry);
  }
};

// The gate's popup in the map scene, over the real progress store and profile.
class PUIPopupLevelLockedTest : public WorldMapFixture {
 protected:
  static constexpr int kGateIndex = 29;

  void SetUp() override {
    RegisterHudTemplates(engine().templates());
    RegisterWorldMapTemplates(engine().templates());
    engine().scenes().Register("Map", [](platform::World& w) {
      GameObject& root = w.Create("UI Root (2D)");
      w.Create("Popup", &w.Create("Panel (Popup)", &root));
      w.Create("Popup", &w.Create("Panel (Popup upper)", &root));
    });
    engine().scenes().LoadScene("Map");
    Frames(1);
    scene = &Add<StandInMapScene>();
    Reset();
  }
  // A fresh install's progress, its stages laid out, standing at the gate; nothing reported,
  // nothing switched.
  void Reset() {
    FreshProgress()._Init();
    progress().nowStageIndex(kGateIndex);
    ResetLockQuest();
    scene->changedTo.clear();
  }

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
    for (int stageID = 1; stageID <= count; ++stageID) {
      progress().UpdateStageClearGrade(stageID, 3);
    }
    progress().UpdateStageClearGrade(count + 1, 2);  // two stars are no flower
  }
  void RegisterBerryNotice() {
    engine().templates().Register(std::string(PWorldMapPopup::Of(E_POPUP::NotEnoughBerry).path),
                                  [](GameObject& root) { root.AddComponent<BerryNotice>(); });
  }
  BerryNotice& Notice() {
    auto* notice = PWorldMapUIManager::Inst().PopupOf<BerryNotice>(E_POPUP::NotEnoughBerry);
    EXPECT_NE(notice, nullptr);
    return *notice;
  }
  bool Shown(const char* path) {
    GameObject* object = Locked().gameObject().Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
  // The buttons a player taps.
  void Tap(const char* path) {
    GameObject* button = Locked().gameObject().Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<platform::Button>()->OnClick();
  }
  void TapYes() {
    Confirm().gameObject().Find("Button (Yes)")->GetComponent<platform::Button>()->OnClick();
  }

  // The lock-gate quests of the table counted from nothing again.
  static void ResetLockQuest() {
    for (const PQuest& quest : PQuestManager::SetPQuest()) {
      if (quest.IsEqual("Level", "Lock")) {
        PQuestStatus& status = PQuestManager::Inst().Get(quest.seq.value());
        status.count(0);
        status.isComplete(false);
      }
    }
  }
  // The opened gates the quests have counted.
  static int Reported() { return QuestProgress("Level", "Lock"); }

  StandInMapScene* scene = nullptr;
};

TEST_F(PUIPopupLevelLockedTest, FlowersOpenTheGateFromItsPriceOnAndAreNotSpent) {
  struct Case {
    int lock;
    int flowers;
    bool opens;
  };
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
    Locked().OnReleaseByFlower();  // also when the button is hidden
    Frames(1);
    EXPECT_EQ(progress().nowStageIndex(), kGateIndex + (c.opens ? 1 : 0));
    EXPECT_EQ(Locked().IsShowing(), !c.opens);
    EXPECT_EQ(progress().Flower(), c.flowers);
    EXPECT_EQ(scene->changedTo.size(), c.opens ? 1U : 0U) << "an opened gate initialises the map";
    EXPECT_EQ(Reported(), c.opens ? 1 : 0);
  }
}

TEST_F(PUIPopupLevelLockedTest, ADoubleTapOpensTheGateOnce) {
  OwnFlowers(12);
  Locked().Init(1);
  Frames(1);
  Tap(PUIPopupLevelLocked::kFlowerButton);
  Tap(PUIPopupLevelLocked::kFlowerButton);
  Frames(1);
  EXPECT_EQ(progress().nowStageIndex(), kGateIndex + 1);
  EXPECT_EQ(Reported(), 1);
  EXPECT_EQ(scene->changedTo.size(), 1U);
  EXPECT_EQ(progress().Lv(), kGateIndex + 2) << "the store initialised with the new frontier";
}

TEST_F(PUIPopupLevelLockedTest, TheBerryPriceIsPaidOnceAndTooFewBerriesSpendNothing) {
  struct Case {
    int berries;
    bool opens;
    int left;
  };
  RegisterBerryNotice();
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
    TapYes();  // a double tap
    Frames(1);
    EXPECT_FALSE(Confirm().IsShowing());
    EXPECT_EQ(PUserManager::Inst().Berry(), c.left);
    EXPECT_EQ(progress().nowStageIndex(), kGateIndex + (c.opens ? 1 : 0));
    EXPECT_EQ(Locked().IsShowing(), !c.opens);
    EXPECT_EQ(Reported(), c.opens ? 1 : 0);
    BerryNotice& notice = Notice();
    EXPECT_EQ(notice.IsShowing(), !c.opens);
    EXPECT_EQ(notice.filled.empty(), c.opens);
    if (!c.opens) {
      EXPECT_EQ(notice.filled.back(), std::make_pair(c.berries, 20 - c.berries));
    }
    notice.filled.clear();
    notice.Hide();
  }
}

TEST_F(PUIPopupLevelLockedTest, TooFewBerriesShowTheMapsBerryNoticeWithTheShortfall) {
  RegisterBerryNotice();
  PUserManager::Inst().Berry(7);
  Locked().Init(2);
  Locked().OnReleaseByBerry();
  Confirm().OnYes();
  Frames(1);
  auto* notice = PWorldMapUIManager::Inst().PopupOf<BerryNotice>(E_POPUP::NotEnoughBerry);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->IsShowing());
  EXPECT_EQ(notice->filled, (std::vector<std::pair<int, int>>{{7, 13}}));
  EXPECT_TRUE(Locked().IsShowing());
  EXPECT_EQ(PUserManager::Inst().Berry(), 7);
}

TEST_F(PUIPopupLevelLockedTest, TheBackKeyClosesTheQuestionFirstThenThePopup) {
  PUserManager::Inst().Berry(40);
  Locked().Init(1);
  Locked().OnReleaseByBerry();
  Frames(1);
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
