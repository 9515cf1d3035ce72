/*
 * Checks that the map's UI manager makes popups, badges and tutorials on demand, puts them under
 * the right layer of the current scene and ties them to the back key and the click handlers. An
 * accessor creates its popup hidden at the first request and returns the same instance until the
 * scene changes; showing it is the caller's part and puts it on the back-key stack. Tutorials
 * differ, as each request makes a new one that is already showing. The main fixture registers
 * templates and scenes before it loads "Map", because both are looked up by name. Scene loads and
 * key presses are queued and take effect on the next frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "framework/PEscapeManager.h"
#include "platform/ClickSound.h"
#include "platform/DebugLog.h"
#include "platform/Label.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

using platform::GameObject;
using UI = PWorldMapUIManager;

namespace {

// The path starts below the scene root and only slashes separate names, so the spaces and brackets
// belong to the object names and have to match exactly.
constexpr const char* kMailAnchor =
    "Panel (HUD)/HUD/Bottom/World Info/WorldStat/Buttons/Panel (Scroll)/Grid/Mail/"
    "Location (Mail Counter)";

// Builds one object per path part, each the child of the one before, and returns the last: "A/B"
// gives A with child B and returns B. Existing objects are not looked up, so two paths with a
// common start get separate branches.
GameObject& Chain(platform::World& world, GameObject* parent, std::string_view path) {
  std::size_t start = 0;
  while (true) {
    // For the last part slash is npos. The length npos - start is then still larger than what is
    // left, and substr cuts it to the end of the path.
    const std::size_t slash = path.find('/', start);
    parent = &world.Create(std::string(path.substr(start, slash - start)), parent);
    if (slash == std::string_view::npos) {
      return *parent;
    }
    start = slash + 1;
  }
}

// A scene with both popup layers and the mail badge's anchor.
void BuildFullScene(platform::World& world) {
  GameObject& root = world.Create("UI Root (2D)");
  Chain(world, &root, UI::kPopupLayerPath);
  Chain(world, &root, UI::kUpperLayerPath);
  Chain(world, &root, kMailAnchor);
}

// Lacks the upper layer and the mail anchor, to exercise the first step of the fallback for upper
// popups.
void BuildPopupLayerOnly(platform::World& world) {
  Chain(world, &world.Create("UI Root (2D)"), UI::kPopupLayerPath);
}

void BuildBare(platform::World& world) {
  world.Create("UI Root (2D)");
}

class PWorldMapUIManagerTest : public StoredStateFixture {
 protected:
  // Builders go in under the names that LoadScene() uses, so every registration has to come before
  // the load at the end. The five names in the loop share one full layout because only the name
  // matters to the tests that use them.
  void SetUp() override {
    RegisterWorldMapTemplates(engine().templates());
    for (const char* scene : {"Intro", "Map", "Level", "Admob", "Map2"}) {
      engine().scenes().Register(scene, BuildFullScene);
    }
    engine().scenes().Register("PopupLayerOnly", BuildPopupLayerOnly);
    engine().scenes().Register("Bare", BuildBare);
    UI::Install();
    LoadScene("Map");
  }
  // The listener is set through PUserManager's static function and not held by the fixture, so it
  // is cleared before the base class takes the engine state down.
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }

  UI& ui() { return UI::Inst(); }
  PEscapeManager& escape() { return PEscapeManager::Inst(); }

  // LoadScene() on the engine only asks for the change; the frame carries it out, so the new
  // scene's objects can be used on return.
  void LoadScene(const char* scene) {
    engine().scenes().LoadScene(scene);
    Frames(1);
  }
  // The key waits in the input queue until a frame handles it, so each call stands for one
  // complete press.
  void Back() {
    engine().input().QueueBackKey();
    Frames(1);
  }
  // Looks in the current scene each time. A pointer kept from before a scene change would refer to
  // an object that has ended.
  GameObject* Layer(const char* path) { return world().Find(path); }
};

TEST_F(PWorldMapUIManagerTest, OnePopupPerSceneAndANewOneAfterASceneChange) {
  PUIPopup* first = ui().uiPopupMailBox();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->IsShowing()) << "made hidden; the caller shows it";
  first->Show();
  EXPECT_EQ(ui().uiPopupMailBox(), first) << "the same instance, with its state";
  EXPECT_TRUE(first->IsShowing());
  // Counts over the whole world, so a second popup made by the repeated request would be noticed
  // even if the accessor returned the first.
  EXPECT_EQ(world().FindComponents<PUIPopup>().size(), 1u);

  // The reference turns false when its object ends, whereas the raw pointer would dangle after the
  // load and must not be used again.
  const platform::Ref<PUIPopup> old = first;
  LoadScene("Map2");
  EXPECT_FALSE(old) << "the popup ended with its scene";
  PUIPopup* second = ui().uiPopupMailBox();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject().parent(), Layer(UI::kPopupLayerPath))
      << "under the new scene's layer";
  EXPECT_EQ(ui().uiPopupMailBox(), second);
}

// Every accessor with the exact path and layer its callers rely on; both spellings of the map
// folder ("WorldMap", "Worldmap") occur and each resolves as written.
TEST_F(PWorldMapUIManagerTest, EveryAccessorMakesItsOwnPopupFromItsPathUnderItsLayer) {
  using Accessor = PUIPopup* (UI::*)();
  // Named so that each row of the table states its layer instead of a bare true or false.
  constexpr bool kUpper = true;
  constexpr bool kPopup = false;
  const std::vector<std::tuple<Accessor, std::string, bool>> cases = {
      {&UI::uiPoupAppClose, "Prefabs/Popup/Worldmap/Exit Game", kPopup},
      {&UI::uiPopupAppOption, "Prefabs/Popup/Worldmap/Option (Map)", kPopup},
      {&UI::uiPopupGameNotice, "Prefabs/Popup/WorldMap/Game Notice/GameNotice", kPopup},
      {&UI::uiPopupNotification, "Prefabs/Popup/WorldMap/HUD Activity (Notification)", kUpper},
      {&UI::uiPopupCloudService, "Prefabs/Popup/Worldmap/Cloud Service/Cloud Save_Load", kUpper},
      {&UI::uiPopupPrivacy, "Prefabs/Popup/Worldmap/Privacy Policy", kUpper},
      {&UI::uiPopupTermsService, "Prefabs/Popup/Worldmap/TermsOfService", kUpper},
      {&UI::uiPopupFBConnected, "Prefabs/Popup/Intro/FB Connected", kUpper},
      {&UI::uiPopupFBShared, "Prefabs/Popup/Intro/FB Shared", kUpper},
      {&UI::uiPopupInputHungryCoupon, "Prefabs/Popup/Worldmap/Coupon/Input Coupon_ZeruveRud",
       kPopup},
      {&UI::uiPopupWrongCouponNumber, "Prefabs/Popup/Worldmap/Coupon/Wrong CouponNumber", kUpper},
      {&UI::uiPopupWorldNavi, "Prefabs/Popup/WorldMap/World Navi/Worldmap Navi", kPopup},
      {&UI::uiPopupWorldMapNext, "Prefabs/Popup/WorldMap/World Navi/End of world", kUpper},
      {&UI::uiPopupAllWorldClear, "Prefabs/Popup/WorldMap/World Navi/All World Clear", kUpper},
      {&UI::uiWorldMapLoading, "Prefabs/Popup/WorldMap/World Navi/World Loading", kUpper},
      {&UI::uiPopupDisableChageWorld, "Prefabs/Popup/WorldMap/World Navi/Disable Change World",
       kUpper},
      {&UI::uiLoading, "Prefabs/Popup/Loading", kUpper},
      {&UI::uiPopupLevel, "Prefabs/Popup/Worldmap/Level", kPopup},
      {&UI::uiPopupLevelLocked, "Prefabs/Popup/Worldmap/Level (Locked)", kPopup},
      {&UI::uiPopupUnlockConfirm, "Prefabs/Popup/Worldmap/Confirm (Unlock)", kUpper},
      {&UI::uiPopupLevelMaxClear, "Prefabs/Popup/Worldmap/Level (MaxLevelClear)", kPopup},
      {&UI::uiPopupLevelReward, "Prefabs/Popup/Worldmap/Level (Rewards)", kUpper},
      {&UI::uiPoupStrawberryShop, "Prefabs/Popup/Shop/Strawberry Shop", kUpper},
      {&UI::uiPoupStarShop, "Prefabs/Popup/Shop/Star Shop", kPopup},
      {&UI::uiPopupHeartShop, "Prefabs/Popup/Shop/Heart Shop", kPopup},
      {&UI::uiPopupItemShop, "Prefabs/Popup/Shop/Item Shop", kPopup},
      {&UI::uiPopupConfirmItemPurchase, "Prefabs/Popup/Shop/Confirm (ItemPurchase)", kUpper},
      {&UI::uiPopupPurchaseConfirm, "Prefabs/Popup/Shop/Confirm (PurchaseViaBerry)", kUpper},
      {&UI::uiPopupNotEnoughClover, "Prefabs/Popup/WorldMap/NotEnough (Clover)", kUpper},
      {&UI::uiPopupNotEnoughBerry, "Prefabs/Popup/WorldMap/NotEnough (Berry)", kUpper},
      {&UI::uiPopupExchange, "Prefabs/Popup/Worldmap/Exchange/Exchange", kPopup},
      {&UI::uiPopupGetNutAlert, "Prefabs/Popup/Worldmap/Exchange/Check MailBox for Exchange",
       kUpper},
      {&UI::uiPopupNotenoughNut, "Prefabs/Popup/Worldmap/Exchange/NotEnough (Nut)", kUpper},
      {&UI::uiPopupMailBox, "Prefabs/Popup/Worldmap/MailBox", kPopup},
      {&UI::uiPopupMailBoxConfirm, "Prefabs/Popup/Worldmap/Confirm (MailBox)", kUpper},
      {&UI::uiPopupCheckMailBox, "Prefabs/Popup/WorldMap/Check MailBox", kUpper},
      {&UI::uiPopupQuest, "Prefabs/Popup/WorldMap/Quest", kPopup},
      {&UI::uiPopupQuestNotify, "Prefabs/Popup/WorldMap/Quest (Notification)", kUpper},
      {&UI::uiPopupDailyGift, "Prefabs/Popup/WorldMap/Daily Gift", kPopup},
      {&UI::uiPopupRoulette, "Prefabs/Popup/WorldMap/Roulette", kPopup},
      {&UI::uiPopupRouletteResult, "Prefabs/Popup/WorldMap/Roulette (Result)", kUpper},
      {&UI::uiPopupLab, "Prefabs/Popup/WorldMap/Lab", kPopup},
      {&UI::uiPopupLabCloverConfirm, "Prefabs/Popup/WorldMap/Confirm (Lab)", kUpper},
      {&UI::uiPopupLabUnlockConfirm, "Prefabs/Popup/WorldMap/Confirm (Lab) Slot Release", kUpper},
      {&UI::uiPopupBattleZone, "Prefabs/Popup/WorldMap/BattleZone", kPopup},
      {&UI::uiPopupEventList, "Prefabs/Popup/WorldMap/Events/Events", kPopup},
      {&UI::uiPopupEventDetails, "Prefabs/Popup/Worldmap/Events/Events (Detail)", kUpper},
      {&UI::uiPopupEventLevel, "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level", kPopup},
      {&UI::uiPopupRewardLevelClear, "Prefabs/Popup/WorldMap/Events/Event (Reward) Level Clear",
       kPopup},
      {&UI::uiPopupRewardGetFlower, "Prefabs/Popup/WorldMap/Events/Event (Reward) Get Flower",
       kPopup},
      {&UI::uiPopupRewardStrawberryLevel_A,
       "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-A (Reward)", kPopup},
      {&UI::uiPopupRewardStrawberryLevel_B,
       "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-B (Reward)", kPopup},
      {&UI::uiPopupRewardStrawberryLevel_C,
       "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-C (Reward)", kPopup},
      {&UI::uiPopupRewardStrawberryLevel_D,
       "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-D (Reward)", kPopup},
      {&UI::uiPopupRewardStrawberryLevel_E,
       "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-E (Reward)", kPopup},
      {&UI::uiRandomAdsReward, "Prefabs/Popup/Worldmap/Confirm (RandomAdsReward)", kUpper},
      {&UI::OnRewardPopout, "Prefabs/Popup/Worldmap/FreeReward/FreeReward", kPopup},
      {&UI::coolTimePopup, "Prefabs/Popup/Worldmap/FreeReward/NotEnough (Cooltime)", kPopup},
      {&UI::uiPopupConfirmFreeReward, "Prefabs/Popup/Worldmap/Confirm (FreeReward)", kUpper},
      {&UI::uiPopupNoResponse, "Prefabs/Popup/Worldmap/NoResponse", kUpper},
      {&UI::uiPopupConfirmGetFreeHeart, "Prefabs/Popup/Shop/Confirm (GetFreeHeart)", kUpper},
      {&UI::uiPopupNotEnoughTCoin, "Prefabs/Popup/Shop/NotEnough (TCoin)", kUpper},
      {&UI::uiCrossAdsRewards, "Prefabs/Popup/Worldmap/Confirm (GetCrossAdsHeart)", kUpper},
      {&UI::uiPopupFBConnectCheck, "Prefabs/Popup/Intro/FB ConnectCheck", kPopup},
      {&UI::uiPopupFBNeedConnection, "Prefabs/Popup/Intro/FB Need Connection", kUpper},
  };
  // Ties the table to the registry: a popup added there without a row here stops the test before
  // the loop.
  ASSERT_EQ(cases.size(), PWorldMapPopup::All().size()) << "every popup of the registry";
  std::set<const GameObject*> instances;
  for (const auto& [accessor, path, upper] : cases) {
    SCOPED_TRACE(path);
    // Asked with the exact spelling, so a path that differs only in "WorldMap" against "Worldmap"
    // is reported here by itself.
    EXPECT_TRUE(engine().templates().Has(path));
    // Calls the accessor through its member pointer, so every row runs the same checks.
    PUIPopup* popup = (ui().*accessor)();
    ASSERT_NE(popup, nullptr);
    const GameObject& object = popup->gameObject();
    // The name is the last part of the path with the clone suffix:
    // "Prefabs/Popup/Worldmap/MailBox" gives "MailBox(Clone)".
    EXPECT_EQ(object.name(), path.substr(path.rfind('/') + 1) + "(Clone)");
    EXPECT_EQ(object.parent(), Layer(upper ? UI::kUpperLayerPath : UI::kPopupLayerPath));
    EXPECT_EQ(object.transform().localPosition(), platform::Vec3{});
    EXPECT_EQ(object.transform().localScale(), platform::Vec3::One());
    // All these popups are alive in one scene, so equal addresses can only mean a shared instance.
    // The set then comes out smaller than the table.
    instances.insert(&object);
  }
  EXPECT_EQ(instances.size(), cases.size()) << "no two accessors share an instance";
}

// Without an upper layer an upper popup goes under the popup layer, and without that under the
// scene root.
TEST_F(PWorldMapUIManagerTest, UpperPopupsFallBackToThePopupLayerThenTheRoot) {
  for (const char* scene : {"PopupLayerOnly", "Bare"}) {
    SCOPED_TRACE(scene);
    LoadScene(scene);
    // The shop is an upper popup in the table above, which makes it fit to show the fallback.
    PUIPopup* shop = ui().uiPoupStrawberryShop();
    ASSERT_NE(shop, nullptr);
    // One expectation serves both scenes. "Bare" has no object at the layer's path, so the lookup
    // finds nothing and the popup is expected to have no parent either.
    EXPECT_EQ(shop->gameObject().parent(), Layer(UI::kPopupLayerPath));
  }
}

TEST_F(PWorldMapUIManagerTest, TheBackKeyClosesTheTopPopupThroughItsOwnHandler) {
  PUIPopup* level = ui().uiPopupLevel();
  PUIPopup* confirm = ui().uiPopupUnlockConfirm();
  level->Show();
  confirm->Show();
  // Showing a popup pushes its entry, so the order of the two Show() calls decides which one the
  // first press closes.
  ASSERT_EQ(escape().stack.size(), 2u);
  // The entry names the handler that the press runs, here the confirmation's refusal and not a
  // general close.
  EXPECT_EQ(escape().stack.back().func, "OnNo");

  Back();
  EXPECT_FALSE(confirm->IsShowing());
  EXPECT_TRUE(level->IsShowing());
  Back();
  EXPECT_FALSE(level->IsShowing());
  EXPECT_TRUE(escape().stack.empty());
}

TEST_F(PWorldMapUIManagerTest, TheWorldSwitchOverlayIgnoresTheBackKey) {
  PUIPopup* overlay = ui().uiWorldMapLoading();
  overlay->Show();
  // Showing it adds no entry, so a press has no handler of the overlay to call while the world is
  // being switched.
  EXPECT_TRUE(escape().stack.empty());
  Back();
  EXPECT_TRUE(overlay->IsShowing());
}

// With nothing on the back-key stack the exit popup opens on the map and at start-up; a second
// press runs the exit popup's own "no".
TEST_F(PWorldMapUIManagerTest, TheBackKeyOnAnEmptyStackOpensTheExitPopupOnTheMapAndAtStartUp) {
  for (const char* scene : {"Map", "Intro"}) {
    SCOPED_TRACE(scene);
    LoadScene(scene);
    Back();
    // The accessor alone would hand out a hidden popup. Finding it showing therefore proves that
    // the key press opened it.
    PUIPopup* exit = ui().uiPoupAppClose();
    ASSERT_TRUE(exit->IsShowing());
    EXPECT_EQ(exit->gameObject().parent(), Layer(UI::kPopupLayerPath));
    Back();
    EXPECT_FALSE(exit->IsShowing());
  }
  // The load ends the popups left from the "Intro" round, so the search below can only find one
  // that this press had created.
  LoadScene("Admob");
  Back();
  EXPECT_EQ(world().FindComponent<PUIPopup>(), nullptr) << "the transition scene opens nothing";
}

TEST_F(PWorldMapUIManagerTest, ABadgeSitsUnderItsAnchorUntilItsSceneEnds) {
  PHudCount* mail = ui().hudMailCount();
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->gameObject().parent(), world().Find(kMailAnchor));
  EXPECT_EQ(ui().hudMailCount(), mail);
  mail->gameObject().SetActive(true);
  mail->SetCount(12);
  EXPECT_EQ(mail->lbCount->text(), "12");
  // The text goes to the label as it is, markup included, while SetCount() above writes the
  // number's digits.
  mail->SetText("[b]![/b]");
  EXPECT_EQ(mail->lbCount->text(), "[b]![/b]");

  LoadScene("Map2");
  PHudCount* again = ui().hudMailCount();
  ASSERT_NE(again, nullptr);
  // Checked first because a missing anchor and a badge without a parent would both be null and
  // satisfy the comparison that follows.
  EXPECT_NE(again->gameObject().parent(), nullptr);
  EXPECT_EQ(again->gameObject().parent(), world().Find(kMailAnchor)) << "the new scene's anchor";
}

TEST_F(PWorldMapUIManagerTest, EveryTutorialRequestMakesANewShownInstance) {
  PUIPopup* first = ui().GetPopupTutorial(5, "Lab");
  // Uses the same stage and name as the first request; a popup accessor would return the existing
  // instance here.
  PUIPopup* second = ui().GetPopupTutorial(5, "Lab");
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->IsShowing());
  EXPECT_EQ(first->gameObject().parent(), Layer(UI::kUpperLayerPath));
  EXPECT_EQ(escape().stack.back().func, "OnClickSkip");

  // Starts after the successful requests so that only the one for stage 6 is recorded. Null
  // without a log line is the normal answer there, unlike a missing template, which is logged.
  platform::DebugLogCapture log;
  EXPECT_EQ(ui().GetPopupTutorial(6, "Lab"), nullptr) << "no tutorial at that stage";
  EXPECT_TRUE(log.lines().empty()) << "a stage without a tutorial is no error";
}

TEST_F(PWorldMapUIManagerTest, TheOptionPopupFollowsTheSoundSettingOnlyWhileShowing) {
  // The option popup with a button sound, as its content will have one.
  engine().templates().Register(
      std::string(PWorldMapPopup::Of(UI::E_POPUP::AppOption).path), [](GameObject& root) {
        root.AddComponent<PUIPopup>("OnClose");
        root.world().Create("Button", &root).AddComponent<platform::ClickSound>();
      });
  // Has to be the first request for this popup in the scene: an instance made earlier would be
  // kept and would lack the button sound of the template registered just above.
  PUIPopup* option = ui().uiPopupAppOption();
  const platform::ClickSound* sound =
      option->gameObject().GetComponentInChildren<platform::ClickSound>(true);
  option->Show();
  PUserManager::Inst().sfxMute(true);
  // A change of the setting reaches the popup at once while it is showing, without another Show().
  EXPECT_EQ(sound->volume, 0.0f);

  option->Hide();
  PUserManager::Inst().sfxMute(false);
  // The sound keeps the 0 from before it was hidden. The current setting is read on the next
  // Show(), which brings the volume to 1.
  EXPECT_EQ(sound->volume, 0.0f) << "a hidden option popup takes the setting when next shown";
  option->Show();
  EXPECT_EQ(sound->volume, 1.0f);
}

TEST_F(PWorldMapUIManagerTest, SetClickEventMakesTheDelegateTheOnlyHandler) {
  // An empty optional leaves the delegate's own value in place, so the rows cover replacing
  // neither value, one of them or both.
  struct Case {
    const char* name;
    std::optional<int> value;
    std::optional<std::string> value2;
    std::pair<int, std::string> expected;
  };
  const std::vector<Case> cases = {
      {"no values keep the delegate's own", std::nullopt, std::nullopt, {1, "row"}},
      {"value sets the first", 7, std::nullopt, {7, "row"}},
      {"value2 sets the second", std::nullopt, "other", {1, "other"}},
      {"both", 7, "other", {7, "other"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every round gets a button of its own, so no handler from the previous round can answer the
    // click.
    platform::Button& button = world().Create("Button").AddComponent<platform::Button>();
    int older = 0;
    button.AddOnClick([&] { ++older; });
    std::vector<std::pair<int, std::string>> calls;
    // The delegate carries its handler together with the values 1 and "row". With only value set
    // to 7, the click calls the handler with 7 and "row".
    PClickDelegate<int, std::string> dele(
        [&](int n, std::string s) { calls.emplace_back(n, std::move(s)); }, 1, "row");

    UI::SetClickEvent(button, dele, c.value, c.value2);
    button.OnClick();
    EXPECT_EQ(older, 0) << "the older handler is gone";
    // Comparing the whole list also shows that one click called the handler exactly once.
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{c.expected}));
  }
}

TEST_F(PWorldMapUIManagerTest, SetClickEventTakesAHandlerWithoutParameters) {
  platform::Button& button = world().Create("Button").AddComponent<platform::Button>();
  button.AddOnClick([] {});
  int clicks = 0;
  // The delegate is a temporary that ends with this statement, so the button has to keep what it
  // needs for the later click.
  UI::SetClickEvent(button, PClickDelegate<>([&] { ++clicks; }));
  button.OnClick();
  EXPECT_EQ(clicks, 1);
  // The empty handler added first would make this 2 if the new one were appended instead of taking
  // its place.
  EXPECT_EQ(button.handlerCount(), 1u);
}

// A popup whose template is missing is none, with a line in the debug log; once the template is
// there the next request makes it.
class PWorldMapUIManagerMissingTemplateTest : public StoredStateFixture {};

// The separate fixture registers no templates, so the first request has nothing to build from.
TEST_F(PWorldMapUIManagerMissingTemplateTest, AMissingTemplateGivesNoneAndIsTriedAgain) {
  platform::DebugLogCapture log;
  EXPECT_EQ(UI::Inst().uiPopupMailBox(), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Popup/Worldmap/MailBox"));
  RegisterWorldMapTemplates(engine().templates());
  // Succeeds in the same scene as the failed request, so the failure must not be remembered as the
  // popup's final state.
  EXPECT_NE(UI::Inst().uiPopupMailBox(), nullptr);
}

}  // namespace
