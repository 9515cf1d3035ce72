#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelEndFixture.h"
#include "data/PUserManager.h"
#include "framework/RewardAdsManager.h"
#include "puzzle/PChestnutBar.h"
#include "puzzle/PUIPopupInGameRewards_confirm.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "puzzle/PUIPopupLockLevelNotif.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"
#include "puzzle/PUIPopupPackagePurchase.h"

namespace {

using platform::VideoResult;
using E_TYPE = PItemManager::E_TYPE;

TEST(PUIPopupLevelClearGrade, TheSavedAndTheNewGradeDecideTheClovers) {
  struct Case {
    int saved, grade, clover;
    const char* key;
    bool paid;
  };
  const Case cases[] = {
      {0, 0, 0, nullptr, false},
      {2, 0, 0, nullptr, false},
      {0, 1, 50, "OneLeft in level", true},
      {0, 2, 50, "OneLeft in level", true},
      {0, 3, 200, "noMore in level", true},
      {1, 2, 0, "OneLeft in level", false},
      {2, 1, 0, "OneLeft in level", false},
      {2, 3, 100, "noMore in level", true},
      {1, 3, 100, "noMore in level", true},
      {3, 3, 0, "noMore in level", false},
      {3, 1, 0, "noMore in level", false},
  };
  for (const Case& c : cases) {
    const PUIPopupLevelClear::Reward reward = PUIPopupLevelClear::GradeCheck(c.saved, c.grade);
    EXPECT_EQ(reward.nClover, c.clover) << c.saved << "->" << c.grade;
    EXPECT_EQ(reward.IsPaid, c.paid) << c.saved << "->" << c.grade;
    EXPECT_EQ(reward.strMsgKey == nullptr ? std::string("-") : reward.strMsgKey,
              c.key == nullptr ? std::string("-") : c.key)
        << c.saved << "->" << c.grade;
  }
}

TEST(PChestnutBarTest, TheBarCountsHundredthsAndPaysAChestnutWhenAFullBarTakesAStep) {
  EXPECT_EQ(PChestnutBar::Steps(4, 3), 24);
  EXPECT_EQ(PChestnutBar::Steps(3, 3), 18);
  EXPECT_EQ(PChestnutBar::Steps(5, 3), 30);
  EXPECT_EQ(PChestnutBar::Steps(5, 0), 0);
  struct Case {
    float bar;
    int steps, chestnuts, end;
  };
  const Case cases[] = {{0.95f, 24, 1, 19}, {0.95f, 30, 1, 25}, {0.99f, 1, 0, 100},
                        {1.0f, 1, 1, 1},    {0.5f, 0, 0, 50},   {0.0f, 18, 0, 18}};
  for (const Case& c : cases) {
    const PChestnutBar::Fill fill = PChestnutBar::Run(c.bar, c.steps);
    EXPECT_EQ(fill.nChestnuts, c.chestnuts) << c.bar << "+" << c.steps;
    EXPECT_EQ(fill.nEnd, c.end) << c.bar << "+" << c.steps;
  }
}

class PUIPopupLevelClearTest : public LevelEndFixture {
 protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    PMapData map = Level("1 2 3\n2 3 1\n3 1 2");
    StartStage(map, 6);
    play().hooks.quest = [this](std::string_view type, std::string_view sub, int n) {
      quests.push_back(std::string(type) + "/" + std::string(sub) + "/" + std::to_string(n));
    };
  }
  PUIPopupLevelClear& clear() { return *ui().uiPopupLevelClear(); }
  // A win of the stage index with the grade, the furthest stage being at now.
  void Win(int index, int now, int grade) {
    progress().nPlay = index;
    progress().nNow = now;
    clear().Init(index + 1, 12345, grade);
    Step();
  }
  int Clover() { return PUserManager::Inst().Clover(); }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }

  std::vector<std::string> quests;
};

TEST_F(PUIPopupLevelClearTest, AWinRecordsItsGradePaysItsCloversAndCountsItsFlower) {
  struct Case {
    int saved, grade, clover, flowers;
  };
  for (const Case& c : {Case{0, 3, 200, 1}, Case{3, 3, 0, 0}, Case{2, 3, 100, 1}, Case{2, 1, 0, 0},
                        Case{0, 2, 50, 0}}) {
    progress().grades = {{11, c.saved}};
    events().flowers = events().levelClears = 0;
    const std::size_t questsBefore = quests.size();
    const int before = Clover();
    Win(10, 40, c.grade);
    EXPECT_EQ(Clover() - before, c.clover) << c.saved << "->" << c.grade;
    EXPECT_EQ(events().flowers, c.flowers) << c.saved << "->" << c.grade;
    EXPECT_EQ(quests.size() - questsBefore, static_cast<std::size_t>(c.flowers))
        << c.saved << "->" << c.grade;
    EXPECT_EQ(events().levelClears, 1) << "every win counts";
    EXPECT_EQ(progress().grades[11], std::max(c.saved, c.grade)) << "the best grade stays";
    EXPECT_EQ(clear().goClearReward->activeSelf(), c.clover > 0);
    EXPECT_EQ(clear().AddReward->activeSelf(), c.clover > 0);
    EXPECT_EQ(clear().goRewardNotice->activeSelf(), c.clover == 0);
    EXPECT_EQ(progress().nNow, 40) << "a replay of an earlier stage leaves the frontier";
  }
  EXPECT_EQ(quests, (std::vector<std::string>{"Level/Flower/1", "Level/Flower/1"}));
  EXPECT_EQ(clear().lbScore->text(), "Score: 12,345");
  EXPECT_EQ(clear().lbLevel->text(), "Level 11");
}

TEST_F(PUIPopupLevelClearTest, OnlyAWinOfTheFurthestStageMovesTheFrontierOn) {
  Win(10, 10, 2);
  EXPECT_EQ(progress().nNow, 11);
  Win(3, 11, 2);
  EXPECT_EQ(progress().nNow, 11);
}

TEST_F(PUIPopupLevelClearTest, AGradeZeroWinPaysNothingButIsRecorded) {
  const int before = Clover();
  Win(10, 10, 0);
  EXPECT_EQ(Clover(), before);
  EXPECT_TRUE(clear().goRewardNotice->activeSelf());
  EXPECT_FALSE(clear().goClearReward->activeSelf());
  EXPECT_EQ(clear().lbClover->text(), "") << "the labels stay";
  EXPECT_TRUE(progress().grades.contains(11));
  EXPECT_EQ(progress().nNow, 11);
}

TEST_F(PUIPopupLevelClearTest, ChestnutsArePaidAtOnceAndLeavingEarlyPaysThemNoTwice) {
  PUserManager& user = PUserManager::Inst();
  user.nutTime = true;
  user.NutPoint(0.95f);
  user.Chestnut(2);
  Win(10, 10, 3);
  EXPECT_EQ(user.Chestnut(), 3);
  const float bar = user.NutPoint();
  EXPECT_TRUE(bar == 0.13f || bar == 0.19f || bar == 0.25f) << bar;
  EXPECT_TRUE(clear().getNutWindow->activeSelf());
  EXPECT_EQ(clear().clearWindow->transform().localPosition().y, -50.0f);
  clear().OnRestart();  // leaves before the bar has finished
  Step(60);
  EXPECT_EQ(user.Chestnut(), 3);
  EXPECT_EQ(user.NutPoint(), bar);
}

TEST_F(PUIPopupLevelClearTest, TheVideoBonusDoublesTheCloversByMailOnce) {
  RewardAdsManager::Inst();
  videos().SetReady(RewardAdsManager::myPlacementId, true);
  Win(10, 10, 3);
  const int paid = Clover();
  videos().SetNextResult(VideoResult::Skipped);
  clear().GetAddReward();
  Step(3);
  EXPECT_EQ(clear().lbClover->text(), "x200");
  EXPECT_TRUE(clear().AddReward->activeSelf());
  videos().SetNextResult(VideoResult::Finished);
  clear().GetAddReward();
  Step(3);
  EXPECT_EQ(clear().lbClover->text(), "x400");
  EXPECT_EQ(Clover() - paid, 200) << "the mail's half";
  EXPECT_FALSE(clear().AddReward->activeSelf());
  EXPECT_TRUE(Shown(ui().uiPopupRewardConfirm()));
}

TEST_F(PUIPopupLevelClearTest, TheNextButtonAfterATutorialStageShowsTheNoticeInstead) {
  Win(0, 0, 2);
  clear().OnNextLevel();
  EXPECT_EQ(progress().nPlay, 0) << "back at the won stage";
  EXPECT_FALSE(Shown(&clear()));
  ASSERT_TRUE(Shown(ui().uiPopupLockLevelNotif()));
  EXPECT_EQ(ui().uiPopupLockLevelNotif()->lbPopMsg->text(),
            engine().localization().Get("WorldTutoAlert"));
  EXPECT_EQ(PUserManager::Inst().GetTutorialStageClear(0), 1);
  ui().uiPopupLockLevelNotif()->OnClose();
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), "Admob");
}

TEST_F(PUIPopupLevelClearTest, TheNextButtonLoadsTheNextStage) {
  Win(5, 5, 2);
  clear().OnNextLevel();
  EXPECT_EQ(progress().nPlay, 6);
  EXPECT_TRUE(engine().scenes().loadPending());
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), "Level");
}

TEST_F(PUIPopupLevelClearTest, WinningTheLastRegularStageShowsTheAllClearNotice) {
  Win(300, 300, 2);
  EXPECT_EQ(progress().nNow, 301);
  clear().OnNextLevel();
  EXPECT_EQ(progress().allLevelClearShown, 1);
  EXPECT_FALSE(engine().scenes().loadPending());
}

TEST_F(PUIPopupLevelClearTest, TheMapAndCloseGoThroughTheTransition) {
  Win(1, 1, 2);
  clear().OnWorldMap();
  EXPECT_EQ(PUserManager::Inst().GetTutorialStageClear(1), 2) << "the next tutorial stage";
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), "Admob");
}

TEST_F(PUIPopupLevelClearTest, PackagesAreOfferedForEnoughBerriesAndPaidOnlyFromThem) {
  PUserManager& user = PUserManager::Inst();
  Win(10, 10, 2);
  user.Berry(53);
  clear().OnPackageGood2();
  PUIPopupNotEnoughBerryForShop* notice = ui().uiPopupNotEnoughBerryForShop();
  ASSERT_TRUE(Shown(notice));
  EXPECT_EQ(notice->lbBerry->text(), "My berries: 53");
  EXPECT_EQ(notice->lbNeedBerry->text(), "You need 1 more berries.");
  notice->OnClose();
  user.Berry(54);
  clear().OnPackageGood2();
  PUIPopupPackagePurchase* offer = ui().uiPopupPackagePurchase();
  ASSERT_TRUE(Shown(offer));
  EXPECT_EQ(offer->lbBerry->text(), "x54");
  EXPECT_TRUE(offer->goPack2->activeSelf());
  EXPECT_FALSE(offer->goPack1->activeSelf());
  user.Berry(20);  // spent elsewhere meanwhile
  offer->OnPurchase();
  EXPECT_EQ(user.Berry(), 20);
  EXPECT_EQ(PItemManager::Inst().GetAmount(E_TYPE::Unicorn), 0);
  user.Berry(60);
  const int bombs = PItemManager::Inst().GetAmount(E_TYPE::Bomb);
  offer->OnPurchase();
  EXPECT_EQ(user.Berry(), 6);
  EXPECT_EQ(PItemManager::Inst().GetAmount(E_TYPE::Bomb), bombs + 3);
  EXPECT_EQ(PItemManager::Inst().GetAmount(E_TYPE::Cross), 3);
  EXPECT_FALSE(Shown(offer));
}

}  // namespace
