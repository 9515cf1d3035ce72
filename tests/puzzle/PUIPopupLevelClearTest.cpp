/*
 * Tests the popup shown after a won level: the clovers it pays, the chestnut bar, the stars, the
 * furthest open stage, the video bonus, the ways out and the booster packages. Two tests check the
 * reward and bar arithmetic directly with tables. The others build a level and mostly go through
 * Win, which sets the stage indexes, opens the popup with Init and steps once, then read labels,
 * object states and the user, quest, event and mail managers. Those managers keep their values
 * between the wins of one test, so looping tests take a reading first and compare differences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "LevelEndFixture.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GText.h"
#include "framework/PCommon.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestProgress.h"
#include "puzzle/PChestnutBar.h"
#include "puzzle/PUIPopupInGameRewards_confirm.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "puzzle/PUIPopupLockLevelNotif.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"
#include "puzzle/PUIPopupPackagePurchase.h"

namespace {

using platform::VideoResult;
using E_TYPE = PItemManager::E_TYPE;

// The clovers depend on how far a win beats the saved grade. Leaving grade 0 for 1 or 2 pays 50,
// reaching 3 from 1 or 2 pays 100, and a jump from 0 to 3 pays 200. Going from 1 to 2 pays
// nothing, nor does a repeat or a lower grade. The message follows the better of the two grades,
// so 3 then 1 still gives the noMore key, while a new grade of 0 has no key.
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
    // A null key becomes "-" on both sides, since a std::string must not be built from a null
    // pointer.
    EXPECT_EQ(reward.strMsgKey == nullptr ? std::string("-") : reward.strMsgKey,
              c.key == nullptr ? std::string("-") : c.key)
        << c.saved << "->" << c.grade;
  }
}

// In these rows Steps gives twice the product of its arguments, such as 4 * 3 * 2 = 24. Run counts
// the bar in hundredths. From 0.95 with 24 steps, five fill it to 100, the sixth pays a chestnut
// and leaves 1, and the other 18 bring it to 19. Filling alone pays nothing: 0.99 with one step
// ends at 100 without a chestnut.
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
  }
  PUIPopupLevelClear& clear() { return *ui().uiPopupLevelClear(); }
  // A win of the stage index with the grade, the furthest stage being at now.
  void Win(int index, int now, int grade) {
    // Both indexes are set before Init, which takes the stage number, one higher: index 10 is won
    // as stage 11. Equal indexes make a win of the furthest stage, a lower first one a replay.
    progress().playStageIndex(index);
    progress().nowStageIndex(now);
    clear().Init(index + 1, 12345, grade);
    Step();
  }
  int Clover() { return PUserManager::Inst().Clover(); }
  // The numbers of the stars the popup shows, in order.
  std::vector<int> ShownStars() {
    std::vector<int> shown;
    for (int star = 1; star <= PUIPopupLevelClear::MAX_GRADE; ++star) {
      // A missing sprite fails the check and is left out of the list. A star under a hidden parent
      // counts as not shown.
      const platform::GameObject* sprite =
          clear().gameObject().Find("Window (Clear)/Stars/Sprite (Star)-" + std::to_string(star));
      EXPECT_NE(sprite, nullptr) << star;
      if (sprite != nullptr && sprite->activeInHierarchy()) {
        shown.push_back(star);
      }
    }
    return shown;
  }
};

// A flower counts only when the grade first reaches 3: 0 to 3 and 2 to 3 give one, 3 to 3 none.
// The cases use stages 11 to 15, all behind the frontier at 40, which must not move.
TEST_F(PUIPopupLevelClearTest, AWinRecordsItsGradePaysItsCloversAndCountsItsFlower) {
  struct Case {
    int saved, grade, clover, flowers;
  };
  int index = 10;  // each case wins a stage of its own, whose best grade it sets first
  for (const Case& c : {Case{0, 3, 200, 1}, Case{3, 3, 0, 0}, Case{2, 3, 100, 1}, Case{2, 1, 0, 0},
                        Case{0, 2, 50, 0}}) {
    const int stageID = index + 1;
    progress().UpdateStageClearGrade(stageID, c.saved);
    // The event counters start at 0 for each case and are read as they are. Quest progress and
    // clovers run on through the loop, so their growth is compared.
    events().GetFlower(0);
    events().LevelClear(0);
    const int flowersBefore = QuestProgress("Level", "Flower");
    const int before = Clover();
    Win(index, 40, c.grade);
    EXPECT_EQ(Clover() - before, c.clover) << c.saved << "->" << c.grade;
    EXPECT_EQ(events().GetFlower(), c.flowers) << c.saved << "->" << c.grade;
    EXPECT_EQ(QuestProgress("Level", "Flower") - flowersBefore, c.flowers)
        << c.saved << "->" << c.grade;
    EXPECT_EQ(events().LevelClear(), 1) << "every win counts";
    EXPECT_EQ(progress().GetStageClearGrade(stageID), std::max(c.saved, c.grade))
        << "the best grade stays";
    // The reward group and the video offer appear together when clovers were paid; otherwise the
    // notice is shown.
    EXPECT_EQ(clear().goClearReward->activeSelf(), c.clover > 0);
    EXPECT_EQ(clear().AddReward->activeSelf(), c.clover > 0);
    EXPECT_EQ(clear().goRewardNotice->activeSelf(), c.clover == 0);
    EXPECT_EQ(progress().nowStageIndex(), 40) << "a replay of an earlier stage leaves the frontier";
    EXPECT_EQ(clear().lbLevel->text(), "Level " + std::to_string(stageID));
    ++index;
  }
  EXPECT_EQ(QuestProgress("Level", "Flower"), 2) << "the open flower quest counted both";
  EXPECT_EQ(clear().lbScore->text(), "Score: 12,345");
}

TEST_F(PUIPopupLevelClearTest, ThePopupShowsAStarForEachGradePoint) {
  struct Case {
    int grade;
    std::vector<int> stars;
  };
  for (const Case& c : {Case{1, {1}}, Case{2, {1, 2}}, Case{3, {1, 2, 3}}}) {
    Win(10, 10, c.grade);
    EXPECT_EQ(ShownStars(), c.stars) << "grade " << c.grade;
    clear().OnRestart();  // the same popup shows the next win
    RunUntilIdle();
  }
  // The win before this one lit all three stars, so this also proves that old stars are put out
  // again.
  Win(10, 10, 0);
  EXPECT_EQ(ShownStars(), std::vector<int>{}) << "a win without stars shows none";
}

TEST_F(PUIPopupLevelClearTest, OnlyAWinOfTheFurthestStageMovesTheFrontierOn) {
  Win(10, 10, 2);
  EXPECT_EQ(progress().nowStageIndex(), 11);
  Win(3, 11, 2);
  EXPECT_EQ(progress().nowStageIndex(), 11);
}

TEST_F(PUIPopupLevelClearTest, AGradeZeroWinPaysNothingButIsRecorded) {
  const int before = Clover();
  Win(10, 10, 0);
  EXPECT_EQ(Clover(), before);
  EXPECT_TRUE(clear().goRewardNotice->activeSelf());
  EXPECT_FALSE(clear().goClearReward->activeSelf());
  EXPECT_EQ(clear().lbClover->text(), "") << "the labels stay";
  EXPECT_EQ(progress().nowStageIndex(), 11);
  ASSERT_TRUE(progress().Save(false));
  // The expected text is made by serialising a dictionary with key 11, the stage at index 10. The
  // entry must exist even though its value is 0.
  GDictionary<int, GCryptValue<int>> recorded;
  recorded[11].value(0);
  EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_usr_m_hashClearGrade", ""),
            PCommon::Dic2String(recorded))
      << "grade 0 is stored for the stage";
}

TEST_F(PUIPopupLevelClearTest, ChestnutsArePaidAtOnceAndLeavingEarlyPaysThemNoTwice) {
  PUserManager& user = PUserManager::Inst();
  user.nutTime = true;
  // The bar starts five steps short of full, so 18, 24 or 30 steps all pay exactly one chestnut,
  // from 2 to 3.
  user.NutPoint(0.95f);
  user.Chestnut(2);
  Win(10, 10, 3);
  EXPECT_EQ(user.Chestnut(), 3);
  const float bar = user.NutPoint();
  // The test leaves open which number of steps a grade 3 win gives. From 95, 18, 24 or 30 steps
  // make 113, 119 or 125, so the bar ends at 13, 19 or 25 hundredths.
  EXPECT_TRUE(bar == 0.13f || bar == 0.19f || bar == 0.25f) << bar;
  EXPECT_TRUE(clear().getNutWindow->activeSelf());
  EXPECT_EQ(clear().clearWindow->transform().localPosition().y, -50.0f);
  clear().OnRestart();  // leaves before the bar has finished
  // Sixty steps leave room for a late payment by the bar, which would show as a fourth chestnut or
  // a moved bar.
  Step(60);
  EXPECT_EQ(user.Chestnut(), 3);
  EXPECT_EQ(user.NutPoint(), bar);
}

TEST_F(PUIPopupLevelClearTest, OnlyAVideoWatchedToTheEndDoublesTheCloversByMailOnce) {
  Win(10, 10, 3);
  const int paid = Clover();
  // Neither result may pay or use up the offer. The button stays, so the next pass clicks it
  // again, and the count of shown videos proves that each click played one.
  for (VideoResult result : {VideoResult::Skipped, VideoResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    const int shown = videos().shownCount();
    videos().SetNextResult(result);
    Click(clear().gameObject(), "Window (Clear)/Group (AddReward)/Button (Video)");
    Step(3);
    EXPECT_EQ(videos().shownCount(), shown + 1) << "the video played";
    EXPECT_EQ(clear().lbClover->text(), "x200");
    EXPECT_EQ(Clover(), paid);
    EXPECT_EQ(PMailBoxManager::Inst().AlertCount(), 0);
    EXPECT_TRUE(clear().AddReward->activeSelf());
    EXPECT_FALSE(Shown(ui().uiPopupRewardConfirm()));
  }
  videos().SetNextResult(VideoResult::Finished);
  Click(clear().gameObject(), "Window (Clear)/Group (AddReward)/Button (Video)");
  Step(3);
  EXPECT_EQ(clear().lbClover->text(), "x400");
  EXPECT_EQ(Clover(), paid) << "the doubled half waits in the mail box";
  // The label shows the total of 400, but the user holds only the 200 from the win. The other 200
  // arrive as one mail, whose fields are checked before ApplyReward collects it.
  PMailBoxManager& box = PMailBoxManager::Inst();
  ASSERT_EQ(box.AlertCount(), 1);
  const PMail& mail = box.dic().begin()->second;
  EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_LEVELCLEARREWARD);
  EXPECT_EQ(mail.itemType(), PItemManager::Clover);
  EXPECT_EQ(mail.count(), 200);
  EXPECT_EQ(mail.lv(), 0);
  ASSERT_TRUE(box.ApplyReward(mail.seq()));
  EXPECT_EQ(Clover() - paid, 200) << "the mail's half";
  EXPECT_FALSE(clear().AddReward->activeSelf());
  EXPECT_TRUE(Shown(ui().uiPopupRewardConfirm()));
}

TEST_F(PUIPopupLevelClearTest, TheNextButtonAfterATutorialStageShowsTheNoticeInstead) {
  Win(0, 0, 2);
  // After this win the next button leaves the play index at 0 and opens the notice; the map scene
  // follows only once the notice is closed and a step has run.
  clear().OnNextLevel();
  EXPECT_EQ(progress().playStageIndex(), 0) << "back at the won stage";
  EXPECT_FALSE(Shown(&clear()));
  ASSERT_TRUE(Shown(ui().uiPopupLockLevelNotif()));
  EXPECT_EQ(ui().uiPopupLockLevelNotif()->lbPopMsg->text(),
            engine().localization().Get("WorldTutoAlert"));
  EXPECT_EQ(PUserManager::Inst().GetTutorialStageClear(0), 1);
  ui().uiPopupLockLevelNotif()->OnClose();
  Step();
  EXPECT_EQ(scene(), "Admob");
}

TEST_F(PUIPopupLevelClearTest, TheNextButtonLoadsTheNextStage) {
  Win(5, 5, 2);
  clear().OnNextLevel();
  EXPECT_EQ(progress().playStageIndex(), 6);
  EXPECT_TRUE(engine().scenes().loadPending());
  Step();
  EXPECT_EQ(scene(), "Level");
}

TEST_F(PUIPopupLevelClearTest,
       AfterTheLastRegularStageNextTellsAllIsClearAndItsButtonLeadsToTheMap) {
  for (bool IsBackKey : {false, true}) {
    SCOPED_TRACE(IsBackKey ? "back key" : "button");
    engine().scenes().LoadScene("Level");  // each case in a level scene of its own
    Step();
    StartStage(Level("1 2 3\n2 3 1\n3 1 2"), 6);
    // The frontier still moves on to 301 after this win, yet Next must not load a level there.
    Win(300, 300, 2);
    EXPECT_EQ(progress().nowStageIndex(), 301);
    Click(clear().gameObject(), "Window (Clear)/Button (Next)");
    EXPECT_FALSE(engine().scenes().loadPending());
    EXPECT_FALSE(Shown(&clear()));
    // The notice lives in the level scene, which the way to the map tears down.
    const platform::Ref<PUIPopup> notice = mapUi().uiPopupLevelMaxClear();
    ASSERT_TRUE(Shown(notice.get()));
    const platform::GameObject* message = notice->gameObject().Find("Label (Message)");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<platform::Label>()->text(),
              GText::LocalText("LevelMaxClear_Text"));
    if (IsBackKey) {
      Back();
    } else {
      Click(notice->gameObject(), "Button (OK)");
    }
    // The notice closes at once, while the change of scene waits for the next step.
    EXPECT_FALSE(Shown(notice.get()));
    Step();
    EXPECT_EQ(scene(), "Admob");
  }
}

TEST_F(PUIPopupLevelClearTest, TheMapAndCloseGoThroughTheTransition) {
  Win(1, 1, 2);
  clear().OnWorldMap();
  EXPECT_EQ(PUserManager::Inst().GetTutorialStageClear(1), 2) << "the next tutorial stage";
  Step();
  EXPECT_EQ(scene(), "Admob");
}

// The boosters a package offer lists, as (type, count) read from its shown rows.
std::vector<std::pair<E_TYPE, int>> ListedItems(const PUIPopupPackagePurchase& offer) {
  // Rows are matched by the key of the name label, not by its text, which may change with the
  // language.
  const std::vector<std::pair<std::string, E_TYPE>> names = {
      {"Booster_PetDelete", E_TYPE::PetDelete}, {"Booster_ChangePos", E_TYPE::ChangePos},
      {"Booster_MoveInc", E_TYPE::MoveInc},     {"Booster_Cross", E_TYPE::Cross},
      {"Booster_Bomb", E_TYPE::Bomb},           {"Booster_Unicorn", E_TYPE::Unicorn}};
  std::vector<std::pair<E_TYPE, int>> items;
  // A hidden pack adds nothing. Were both shown, the rows of both would be listed and the
  // comparison with the expected items would fail.
  for (const platform::Ref<platform::GameObject>& pack : {offer.goPack1, offer.goPack2}) {
    if (!pack->activeInHierarchy()) {
      continue;
    }
    for (std::size_t i = 0; i < pack->childCount(); ++i) {
      const platform::GameObject& row = pack->child(i);
      const platform::GameObject* name = row.FindChild("Label (Name)");
      const platform::GameObject* count = row.FindChild("Label (Count)");
      if (name == nullptr || count == nullptr) {
        continue;
      }
      const std::string key = name->GetComponent<platform::Label>()->key();
      const auto found = std::find_if(names.begin(), names.end(),
                                      [&key](const auto& entry) { return entry.first == key; });
      EXPECT_NE(found, names.end()) << key;
      const std::string text = count->GetComponent<platform::Label>()->text();
      EXPECT_EQ(text.substr(0, 1), "x") << text;
      // An empty text has already failed the check above, and substr(1) on it would throw. A text
      // of "x3" gives 3.
      if (found != names.end() && !text.empty()) {
        items.emplace_back(found->second, std::stoi(text.substr(1)));
      }
    }
  }
  return items;
}

TEST_F(PUIPopupLevelClearTest, APackageShowsItsPriceAndBoostersAndBuysExactlyThemForBerries) {
  struct Case {
    const char* button;
    int price;
    std::vector<std::pair<E_TYPE, int>> items;
  };
  const Case cases[] = {
      {"Window (Clear)/Button (Package1)",
       30,
       {{E_TYPE::PetDelete, 2}, {E_TYPE::ChangePos, 2}, {E_TYPE::Bomb, 4}}},
      {"Window (Clear)/Button (Package2)",
       54,
       {{E_TYPE::ChangePos, 3}, {E_TYPE::Bomb, 3}, {E_TYPE::Unicorn, 3}, {E_TYPE::Cross, 3}}},
  };
  PUserManager& user = PUserManager::Inst();
  PItemManager& items = PItemManager::Inst();
  Win(10, 10, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Six berries above the price must remain, which shows that exactly the price was taken.
    user.Berry(c.price + 6);
    Click(clear().gameObject(), c.button);
    PUIPopupPackagePurchase* offer = ui().uiPopupPackagePurchase();
    ASSERT_TRUE(Shown(offer));
    EXPECT_EQ(offer->lbBerry->text(), "x" + std::to_string(c.price));
    const platform::GameObject* berry = offer->gameObject().Find("Sprite (Berry)");
    ASSERT_NE(berry, nullptr);
    EXPECT_TRUE(berry->activeInHierarchy()) << "the price is in berries";
    EXPECT_EQ(ListedItems(*offer), c.items);
    // Both packages contain ChangePos and Bomb, so the second purchase starts from the amounts the
    // first left behind.
    std::vector<int> before;
    for (const auto& [type, count] : c.items) {
      before.push_back(items.GetAmount(type));
    }
    Click(offer->gameObject(), "Button (Buy)");
    EXPECT_EQ(user.Berry(), 6);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(items.GetAmount(c.items[i].first), before[i] + c.items[i].second);
    }
    EXPECT_FALSE(Shown(offer));
    PUIPopup* done = ui().uiPopupConfirmItemPurchase();
    ASSERT_TRUE(Shown(done));
    const platform::GameObject* text = done->gameObject().Find("Label (Text)");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<platform::Label>()->text(), GText::LocalText("ItemPurchase_Done"));
    Click(done->gameObject(), "Button (OK)");
    EXPECT_FALSE(Shown(done));
    EXPECT_TRUE(Shown(&clear())) << "back at the clear popup";
  }
}

TEST_F(PUIPopupLevelClearTest, PackagesAreOfferedForEnoughBerriesAndPaidOnlyFromThem) {
  PUserManager& user = PUserManager::Inst();
  Win(10, 10, 2);
  // 53 is one berry short of the price, so the notice opens in place of the offer; at exactly 54
  // the offer opens.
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
  // The berries are checked again at the purchase. With 20 left it takes and gives nothing and
  // reports 54 - 20 = 34 missing.
  offer->OnPurchase();
  EXPECT_EQ(user.Berry(), 20);
  EXPECT_EQ(PItemManager::Inst().GetAmount(E_TYPE::Unicorn), 0);
  EXPECT_TRUE(Shown(notice)) << "the shortfall instead";
  EXPECT_EQ(notice->lbNeedBerry->text(), "You need 34 more berries.");
  // The same offer still works once there are enough berries: 60 - 54 leaves 6.
  user.Berry(60);
  const int bombs = PItemManager::Inst().GetAmount(E_TYPE::Bomb);
  offer->OnPurchase();
  EXPECT_EQ(user.Berry(), 6);
  EXPECT_EQ(PItemManager::Inst().GetAmount(E_TYPE::Bomb), bombs + 3);
  EXPECT_EQ(PItemManager::Inst().GetAmount(E_TYPE::Cross), 3);
  EXPECT_FALSE(Shown(offer));
}

}  // namespace
