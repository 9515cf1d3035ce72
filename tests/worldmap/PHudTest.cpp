#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameMap.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "framework/PUIPopup.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "worldmap/PHudFeature.h"
#include "worldmap/PHudGameNotice.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PUIHeartShopTimer.h"
#include "worldmap/PUIPopupBoosterBag.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapPopup.h"
#include "worldmap/PWorldMapUIManager.h"

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

namespace {

constexpr const char* kTop = "Panel (HUD)/HUD/Top/";
constexpr const char* kStat =
    "Panel (HUD)/HUD/Bottom/World Info/WorldStat/Buttons/Panel (Scroll)/Grid/";
constexpr const char* kRight = "Panel (HUD)/HUD/Right/Grid (Right)/";
constexpr const char* kBag = "Panel (HUD)/HUD/Top/BoosterBag";
constexpr const char* kDrawer = "Panel (BoosterBag)/BoosterBag";
constexpr const char* kBattleZone = "Panel (BoosterBag)/BoosterBag/Animation/Grid/BattleZone";
constexpr const char* kGameNotice = "Panel (HUD)/HUD/Bottom/GameNotice";

// The map with a returning player, its HUD and popups built from the game's content.
class PHudTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    PrepareReturningPlayer(engine());
    progress().nowStageIndex(6);
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }

  static PUserManager& user() { return PUserManager::Inst(); }
  static PWorldMapManager& progress() { return PWorldMapManager::Inst(); }
  static PWorldMapUIManager& ui() { return PWorldMapUIManager::Inst(); }

  void EnterMap() {
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
    CloseMapNews(backend());
  }
  // Two frames hold at least one fixed step, in which the HUD polls.
  void Step() { Frames(2); }
  platform::Label& LabelAt(const std::string& path) {
    GameObject* object = world().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<platform::Label>();
  }
  PHudFeature& FeatureAt(const std::string& path) {
    GameObject* object = world().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<PHudFeature>();
  }
  void Click(const std::string& path) {
    GameObject* button = world().Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<platform::Button>()->OnClick();
  }
  static bool Showing(PHudCount* badge) {
    return badge != nullptr && badge->gameObject().activeSelf();
  }
  static std::string BadgeText(PHudCount* badge) {
    return badge != nullptr && badge->lbCount ? badge->lbCount->text() : "";
  }
};

// --- Counters ---

// Each counter draws its balance on the first step, then keeps what it drew for as long as the
// balance stays the same (a text written over it stays), and draws again once the balance changes.
TEST_F(PHudTest, ACounterIsRedrawnOnlyWhenItsValueChanged) {
  struct Case {
    const char* label;
    void (*set)(int);
    int value;
    const char* shown;
  };
  const Case cases[] = {
      {"Clover/Label (Count)", [](int v) { user().Clover(v); }, 12345, "12,345"},
      {"Strawberry/Label (Count)", [](int v) { user().Berry(v); }, 1000000, "1,000,000"},
      {"Heart/Label (Count)", [](int v) { user().Heart(v); }, 3, "3"},
  };
  user().Clover(70);
  user().Berry(50);
  EnterMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    platform::Label& label = LabelAt(std::string(kTop) + c.label);
    EXPECT_FALSE(label.text().empty()) << "the first step drew the balance";
    label.SetText("stale");
    Frames(3);
    EXPECT_EQ(label.text(), "stale") << "an unchanged balance is not drawn again";
    c.set(c.value);
    Step();
    EXPECT_EQ(label.text(), c.shown);
  }
}

// Below full hearts the label beside the hearts counts down to the next one, with full hearts it
// says so; the row of small hearts fills as the recharge goes on.
TEST_F(PHudTest, TheHeartTimerShowsTheRechargeCountdown) {
  EnterMap();
  platform::Label& time = LabelAt(std::string(kTop) + "Heart/Label (ChargeTime)");
  EXPECT_EQ(time.text(), "Full");
  user().Heart(3);
  Step();
  EXPECT_EQ(time.text(), "29:59") << "a part of a second has passed";
  engine().clock().Advance(800);
  Step();
  EXPECT_EQ(time.text(), "16:39");

  GameObject* row = world().Find(std::string(kTop) + "Heart/Heart Timer");
  ASSERT_NE(row, nullptr);
  std::vector<std::string> sprites;
  for (const auto& sprite : row->GetComponent<PUIHeartShopTimer>()->spr) {
    sprites.push_back(sprite->spriteName);
  }
  const std::string lit = PUIHeartShopTimer::kLit;
  const std::string grey = PUIHeartShopTimer::kUnlit;
  EXPECT_EQ(sprites, (std::vector<std::string>{lit, lit, grey, grey, grey}))
      << "1000 s left: 800 s passed, 360 s a heart";
}

TEST_F(PHudTest, TheHeartRowLightsOneSpritePerShareOfTheRechargePassed) {
  struct Case {
    int sprites;
    int secondsLeft;
    int lit;
  };
  const Case cases[] = {
      {5, 1000, 2},    {5, 1800, 0}, {5, 1, 4},
      {5, 0, 5},       {1, 900, 0},  {0, 1000, 0},  // an empty row
      {2000, 1000, 0},                              // more sprites than seconds
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PUIHeartShopTimer::LitCount(c.sprites, c.secondsLeft), c.lit)
        << c.sprites << " sprites, " << c.secondsLeft << " s left";
  }
}

// --- Feature buttons ---

// Every feature of the HUD has its button on the map, and the button opens the feature's popup.
TEST_F(PHudTest, EveryFeatureButtonIsShownAndOpensItsPopup) {
  struct Case {
    std::string button;
    E_POPUP popup;
  };
  const Case cases[] = {
      {std::string(kRight) + "Button (World)", E_POPUP::WorldNavi},
      {std::string(kRight) + "Button (Option)", E_POPUP::AppOption},
      {std::string(kRight) + "Button (DailyGift)", E_POPUP::DailyGift},
      {std::string(kRight) + "Button (Roulette)", E_POPUP::Roulette},
      {std::string(kRight) + "Button (Shop)", E_POPUP::ItemShop},
      {std::string(kStat) + "Mail", E_POPUP::MailBox},
      {std::string(kStat) + "Quest", E_POPUP::Quest},
      {std::string(kTop) + "Clover/Button (Shop)", E_POPUP::StarShop},
      {std::string(kTop) + "Strawberry/Button (Shop)", E_POPUP::StrawberryShop},
      {std::string(kTop) + "Heart/Button (Shop)", E_POPUP::HeartShop},
      {kGameNotice, E_POPUP::GameNotice},
  };
  EnterMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    GameObject* button = world().Find(c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeInHierarchy());
    Click(c.button);
    PUIPopup* popup = ui().Popup(c.popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShowing());
    popup->Hide();
    Frames(1);
  }
  EXPECT_NE(world().Find(kBag), nullptr) << "the booster bag holds the battle zone and the lab";
}

// The right column lays out its shown buttons five a column, one under the other and further
// columns to the left; a button hidden at the map's start leaves no gap (the free reward waits
// for player level 3).
TEST_F(PHudTest, TheRightColumnLaysOutOnlyTheShownButtons) {
  struct Case {
    int stageIndex;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> all = {
      "Button (World)",      "Button (Option)",    "Button (DailyGift)",
      "Button (Roulette)",   "Reward List",        "Button (Shop)",
      "Button (EventLevel)", "Button (EventList)", "Button (Exchange)"};
  std::vector<std::string> withoutFreeReward = all;
  std::erase(withoutFreeReward, "Reward List");
  const Case cases[] = {{6, all}, {1, withoutFreeReward}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stageIndex);
    progress().nowStageIndex(c.stageIndex);
    EnterMap();
    const platform::Vec3 first =
        world().Find(std::string(kRight) + c.shown.front())->transform().localPosition();
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      SCOPED_TRACE(c.shown[i]);
      GameObject* button = world().Find(std::string(kRight) + c.shown[i]);
      ASSERT_NE(button, nullptr);
      const platform::Vec3 at = button->transform().localPosition();
      EXPECT_FLOAT_EQ(first.x - at.x, static_cast<float>(i / 5) * 150);
      EXPECT_FLOAT_EQ(first.y - at.y, static_cast<float>(i % 5) * 95);
    }
  }
}

// --- Badges ---

// A badge shows the count its feature reports, is hidden at 0, and is drawn again only when the
// count changes.
TEST_F(PHudTest, ABadgeShowsTheCountOfItsFeature) {
  EnterMap();
  int mails = 0;
  FeatureAt(std::string(kStat) + "Mail").countSource = [&mails] { return mails; };
  Step();
  EXPECT_FALSE(Showing(ui().hudMailCount()));
  mails = 3;
  Step();
  ASSERT_TRUE(Showing(ui().hudMailCount()));
  EXPECT_EQ(BadgeText(ui().hudMailCount()), "3");
  ui().hudMailCount()->SetText("stale");
  Frames(2);
  EXPECT_EQ(BadgeText(ui().hudMailCount()), "stale") << "an unchanged count is not drawn again";
  mails = 0;
  Step();
  EXPECT_FALSE(Showing(ui().hudMailCount()));
}

// The game-notice badge comes while the player has not opened the notices in this run; opening
// them takes it away and it does not come back.
TEST_F(PHudTest, TheGameNoticeBadgeGoesForTheRunOnceTheNoticesAreOpened) {
  EnterMap();
  auto* notice = world().Find(kGameNotice)->GetComponent<PHudGameNotice>();
  ASSERT_NE(notice, nullptr);
  notice->ShowCount();
  ASSERT_TRUE(Showing(ui().noticeCount()));
  EXPECT_EQ(BadgeText(ui().noticeCount()), "!");
  Click(kGameNotice);
  EXPECT_TRUE(ui().uiPopupGameNotice()->IsShowing());
  EXPECT_FALSE(Showing(ui().noticeCount()));
  notice->ShowCount();
  EXPECT_FALSE(Showing(ui().noticeCount()));
  EXPECT_FALSE(ui().isShowNotificaion);
}

// --- The booster bag ---

TEST_F(PHudTest, TheBoosterBagOpensItsDrawerAndTheBackKeyClosesIt) {
  EnterMap();
  auto* drawer = world().Find(kDrawer)->GetComponent<PUIPopupBoosterBag>();
  ASSERT_NE(drawer, nullptr);
  EXPECT_FALSE(drawer->IsOpen());
  Click(kBag);
  EXPECT_TRUE(drawer->IsOpen());
  EXPECT_EQ(drawer->gameObject().transform().localPosition().x, 0);
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(drawer->IsOpen());
  EXPECT_FALSE(ui().uiPoupAppClose()->IsShowing()) << "the back key closed the drawer only";
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_TRUE(ui().uiPoupAppClose()->IsShowing()) << "the drawer left the back-key stack";
}

// The bag's "!" shows while an item in the drawer shows its badge.
TEST_F(PHudTest, TheBagBadgeShowsWhileAnItemInTheDrawerHasABadge) {
  EnterMap();
  int news = 0;
  FeatureAt(kBattleZone).countSource = [&news] { return news; };
  Step();
  EXPECT_FALSE(Showing(ui().hudBagCount()));
  news = 2;
  Step();
  ASSERT_TRUE(Showing(ui().hudBagCount()));
  EXPECT_EQ(BadgeText(ui().hudBagCount()), "!");
  EXPECT_EQ(BadgeText(ui().hudBattleZoneCount()), "2");
  news = 0;
  Step();
  EXPECT_FALSE(Showing(ui().hudBagCount()));
}

// --- The play button ---

TEST_F(PHudTest, ThePlayButtonShowsTheStageItPlaysAndPlaysIt) {
  EnterMap();
  EXPECT_EQ(LabelAt("Panel (HUD)/HUD/Bottom/World Info/Button(LV Start)/Label (CurrentLv)").text(),
            "Level 7");
  Click("Panel (HUD)/HUD/Bottom/World Info/Button(LV Start)");
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), "Level");
  EXPECT_EQ(progress().playStageIndex(), 6);
  EXPECT_TRUE(progress().GetWorldInTime(1).has_value()) << "the pet world was written back";
}

}  // namespace
