#include "meta/ui/PUIPopupQuest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PQuestProgress.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PUIPopupQuestNode.h"
#include "meta/ui/PUIScrollList.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "worldmap/GameMap.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

constexpr const char* kQuestButton =
    "Panel (HUD)/HUD/Bottom/World Info/WorldStat/Buttons/Panel (Scroll)/Grid/Quest";

// The map of a returning player with the game's own templates, the quests of the shipped English
// table and the real mail box.
class PUIPopupQuestTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    PrepareReturningPlayer(engine());
    PUserManager::Inst().IsBattlePopOut(true);  // the battle zone was announced on a visit before
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }
  // The map with the player at the stage.
  void EnterMap(int nStageID) {
    progress().nowStageIndex(nStageID - 1);
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Step();
  }
  // Two frames hold at least one fixed step, in which the HUD polls.
  void Step() { Frames(2); }
  void Click(platform::GameObject& button) { button.GetComponent<platform::Button>()->OnClick(); }
  void Click(const std::string& path) {
    platform::GameObject* button = world().Find(path);
    ASSERT_NE(button, nullptr) << path;
    Click(*button);
  }

  static PWorldMapManager& progress() { return PWorldMapManager::Inst(); }
  static PWorldMapUIManager& ui() { return PWorldMapUIManager::Inst(); }
  static PQuestManager& quests() { return PQuestManager::Inst(); }
  PUIPopupQuest& popup() { return *ui().PopupOf<PUIPopupQuest>(PWorldMapPopup::E_ID::Quest); }
  // The quest texts of the shown rows, in order.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& node : popup().listNode()) {
      rows.push_back(node->lbDesc->text());
    }
    return rows;
  }
  PUIPopupQuestNode& Row(std::size_t index) { return *popup().listNode().at(index); }
  static std::string Badge() {
    PHudCount* badge = ui().hudQuestCount();
    return badge != nullptr && badge->gameObject().activeSelf() ? badge->lbCount->text() : "";
  }
};

TEST_F(PUIPopupQuestTest, TheQuestButtonOpensTheOpenQuestsAndATakenRewardIsPostedOnce) {
  EnterMap(3);
  ASSERT_TRUE(world().Find(kQuestButton)->activeSelf()) << "the game has the quest popup";
  quests().AddCount("Pet", "2", 30);
  Step();
  EXPECT_EQ(Badge(), "1");

  Click(kQuestButton);
  ASSERT_TRUE(popup().IsShowing());
  EXPECT_FALSE(popup().isComplete());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Collect 30 red pets", "Collect 30 orange pets"}))
      << "the quests of levels 1 to 3, in table order";
  EXPECT_EQ(popup().lbStatus->key(), "PopQuest_done");
  EXPECT_TRUE(Row(0).tmBtnPending->activeSelf());
  EXPECT_FALSE(Row(0).tmBtnGet->activeSelf());
  EXPECT_EQ(Row(0).lbCount->text(), "0/30");
  EXPECT_EQ(Row(1).lbCount->text(), "30/30");
  EXPECT_EQ(Row(1).lbCloverCount->text(), "x5");
  EXPECT_FLOAT_EQ(Row(1).progress->value(), 1.0f);
  ASSERT_TRUE(Row(1).tmBtnGet->activeSelf()) << "a complete quest waits on the in-progress tab";
  EXPECT_NE(Row(1).tmIcon->childCount(), 0u) << "the quest icon";

  const int clovers = PUserManager::Inst().Clover();
  platform::GameObject& take = *Row(1).tmBtnGet;
  Click(take);
  Click(take);  // a second tap on the same button, now of a pooled row
  ASSERT_EQ(PMailBoxManager::Inst().AlertCount(), 1) << "the reward is posted once";
  const PMail& mail = PMailBoxManager::Inst().dic().begin()->second;
  EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_QUEST);
  EXPECT_EQ(mail.itemType(), PItemManager::Clover);
  EXPECT_EQ(mail.count(), 5);
  EXPECT_EQ(PUserManager::Inst().Clover(), clovers)
      << "nothing is credited before the mail is collected";
  EXPECT_TRUE(ui().uiPopupCheckMailBox()->IsShowing());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Collect 30 red pets"}));
  Step();
  EXPECT_EQ(Badge(), "");

  Click(*popup().lbStatus->gameObject().parent());
  EXPECT_TRUE(popup().isComplete());
  EXPECT_EQ(popup().lbStatus->key(), "PopQuest_pending");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Collect 30 orange pets"}));
  EXPECT_TRUE(Row(0).tmRecved->activeSelf());
  EXPECT_FALSE(Row(0).tmPending->activeSelf());

  engine().input().QueueBackKey();
  Step();
  EXPECT_FALSE(ui().uiPopupCheckMailBox()->IsShowing());
  EXPECT_TRUE(popup().IsShowing());
  engine().input().QueueBackKey();
  Step();
  EXPECT_FALSE(popup().IsShowing());
  EXPECT_TRUE(popup().listNode().empty());
}

TEST_F(PUIPopupQuestTest, AnUnfinishedQuestsButtonTakesThePlayerBackToTheMap) {
  EnterMap(3);
  Click(kQuestButton);
  ASSERT_FALSE(popup().listNode().empty());
  Click(*Row(0).tmBtnPending);
  EXPECT_FALSE(popup().IsShowing());
}

// Twenty quests are open at level 40, more than the list's window holds: a drag scrolls the list
// within its ends, and a row scrolled out of the window takes no touches.
TEST_F(PUIPopupQuestTest, ALongListScrollsByDragWithinItsEnds) {
  EnterMap(40);
  ui().uiPopupQuestNotify()->Hide();
  // The laboratory's new recipes are announced once the quest notice is gone.
  Step();
  ui().uiPopupNotification()->Hide();
  Click(kQuestButton);
  ASSERT_EQ(popup().listNode().size(), 20u);
  auto drag = [this](float dy) {
    const platform::Vec2 point =
        popup().tmPanelList->GetComponent<platform::HitArea>()->SceneCenter();
    engine().input().Queue({platform::Input::TouchKind::Press, point, {}});
    engine().input().Queue({platform::Input::TouchKind::Drag, point, {0, dy}});
    engine().input().Queue({platform::Input::TouchKind::Release, point, {}});
    Step();
  };
  auto takesTouches = [this](std::size_t row) {
    return Row(row).tmBtnPending->GetComponent<platform::HitArea>()->enabled();
  };
  EXPECT_TRUE(takesTouches(0));
  EXPECT_FALSE(takesTouches(19));
  drag(3 * 118);
  EXPECT_FLOAT_EQ(popup().tmScrollList->offset(), 3 * 118);
  EXPECT_FALSE(takesTouches(0)) << "scrolled out at the top";
  drag(3000);
  EXPECT_FLOAT_EQ(popup().tmScrollList->offset(), 20 * 118 - 860) << "the last row at the bottom";
  EXPECT_TRUE(takesTouches(19));
  drag(-3000);
  EXPECT_FLOAT_EQ(popup().tmScrollList->offset(), 0);
}

// Quest notices start at player level 4: the notice comes once for the new quests of a level
// reached, and its yes opens the quest popup.
TEST_F(PUIPopupQuestTest, ALevelThatOpensNewQuestsShowsTheNoticeOnce) {
  EnterMap(4);
  PUIPopup& notice = *ui().uiPopupQuestNotify();
  ASSERT_TRUE(notice.IsShowing()) << "quests 3, 4 and 5 open at level 4";
  EXPECT_EQ(quests().CheckNewQuest(), 0) << "their marks were cleared when it showed";
  notice.gameObject().SendMessage("OnYes");
  EXPECT_FALSE(notice.IsShowing());
  ASSERT_TRUE(popup().IsShowing());
  EXPECT_EQ(popup().listNode().size(), 5u);
  popup().OnClose();

  engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
  engine().scenes().ApplyPendingLoad();
  Step();
  EXPECT_FALSE(ui().uiPopupQuestNotify()->IsShowing())
      << "announced quests are not announced again";
}

}  // namespace
