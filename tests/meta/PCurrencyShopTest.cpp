/*
 * Drives the berry, heart and clover shops through their buttons and checks balances, mails and
 * which popups show. A test sets the balances or a scripted service first, clicks, runs frames so
 * the screens can react, and then compares. The tests with several cases loop over them on one
 * running game, so each pass hides the popups it would otherwise leave open for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ShopRunFixture.h"
#include "data/PItemManager.h"
#include "framework/GText.h"
#include "meta/ui/PUIPopupHeartShop.h"
#include "meta/ui/PUIPopupNotEnoughBerry.h"
#include "meta/ui/PUIPopupStarShop.h"
#include "meta/ui/PUIPopupStrawberryShop.h"
#include "meta/ui/PUIPurchaseConfirm.h"
#include "meta/ui/PUIShopBerry.h"
#include "platform/ScriptedRewardedVideos.h"

namespace {

using platform::VideoResult;

class PCurrencyShopTest : public ShopRunFixture {
 protected:
  // The balances a purchase may change.
  struct Balance {
    int berry;
    int heart;
    int clover;
    bool operator==(const Balance&) const = default;
  };
  // Now and Set work on the same three profile balances, so comparing Now with a whole Balance
  // also catches a change to a currency the purchase should not touch.
  static Balance Now() { return {profile().Berry(), profile().Heart(), profile().Clover()}; }
  static void Set(Balance b) {
    profile().Berry(b.berry);
    profile().Heart(b.heart);
    profile().Clover(b.clover);
  }
  platform::GameObject& Notice() { return ui().uiPopupNotEnoughBerry()->gameObject(); }
  void WatchBerryVideo(VideoResult ending) {
    // The ending is scripted before the click, so it is already in place when the button asks for
    // a video.
    engine().services().scriptedRewardedVideos().SetNextResult(ending);
    Click("Button (Free)", &ui().uiPoupStrawberryShop()->gameObject());
    Frames(3);
  }
};

// Each offer of the heart and clover shops, opened from the map's "+" buttons, tapped twice: a
// balance of at least the price pays once (exactly the price leaves 0), hearts go above the
// recharge limit, and a balance below it takes nothing and tells the shortfall.
TEST_F(PCurrencyShopTest, EachOfferIsPaidOnceOrRefusedWithTheShortfall) {
  struct Case {
    const char* counter;  // the HUD counter whose "+" opens the shop
    E_POPUP shop;
    const char* offer;
    int berries;
    Balance after;  // from 3 hearts and 7 clovers
    // Doubles as the outcome: any value above 0 means the offer is refused.
    int shortfall;  // 0: bought
  };
  // Heart 3 with 61 berries costs 60: 61 - 60 leaves 1, 3 + 3 gives 6 hearts, and the clovers stay
  // 7. Star 3 with 39 costs 40, so all balances stay and the shortfall is 1.
  const Case cases[] = {
      {"Heart", E_POPUP::HeartShop, "Heart 1", 20, {0, 4, 7}, 0},
      {"Heart", E_POPUP::HeartShop, "Heart 3", 61, {1, 6, 7}, 0},
      {"Heart", E_POPUP::HeartShop, "Heart 5", 99, {99, 3, 7}, 1},
      {"Heart", E_POPUP::HeartShop, "Heart 8", 144, {0, 11, 7}, 0},
      {"Heart", E_POPUP::HeartShop, "Heart 8", 0, {0, 3, 7}, 144},
      {"Clover", E_POPUP::StarShop, "Star 1", 10, {0, 3, 107}, 0},
      {"Clover", E_POPUP::StarShop, "Star 2", 25, {5, 3, 207}, 0},
      {"Clover", E_POPUP::StarShop, "Star 3", 39, {39, 3, 7}, 1},
      {"Clover", E_POPUP::StarShop, "Star 4", 100, {0, 3, 1007}, 0},
      {"Clover", E_POPUP::StarShop, "Star 4", 99, {99, 3, 7}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offer) + " with " + std::to_string(c.berries));
    // Starts every row from the same hearts and clovers, whatever the row before bought.
    Set({c.berries, 3, 7});
    Click(std::string(kTop) + c.counter + "/Button (Shop)");
    Frames(1);
    ASSERT_TRUE(Showing(c.shop));
    platform::GameObject& shop = ui().Popup(c.shop)->gameObject();
    // The button is looked up once, before the taps, so the second tap reaches it even though a
    // purchase closes the shop.
    platform::Button& buy =
        *shop.Find(std::string(c.offer) + "/Button (Buy)")->GetComponent<platform::Button>();
    buy.OnClick();
    buy.OnClick();  // a double tap
    Frames(1);
    EXPECT_EQ(Now(), c.after);
    const bool bought = c.shortfall == 0;
    EXPECT_EQ(Showing(c.shop), !bought);
    EXPECT_EQ(Showing(E_POPUP::ConfirmItemPurchase), bought);
    // Every bought row leaves fewer berries than the offer costs, such as 25 - 20 = 5, so a second
    // tap that got as far as paying would show up here as a shortfall notice.
    EXPECT_EQ(Showing(E_POPUP::NotEnoughBerry), !bought);
    if (!bought) {
      EXPECT_EQ(Text(Notice(), "Label (MyBerry)"),
                GText::LocalText("BerryShop_mine", {std::to_string(c.berries)}));
      EXPECT_EQ(Text(Notice(), "Label (RequireBerry)"),
                GText::LocalText("BerryShop_notenough", {std::to_string(c.shortfall)}));
    }
    // Either outcome leaves some of these open, so all three are hidden before the next row opens
    // its shop and checks what shows.
    ui().Popup(c.shop)->Hide();
    ui().uiPopupConfirmItemPurchase()->Hide();
    ui().uiPopupNotEnoughBerry()->Hide();
  }
}

TEST_F(PCurrencyShopTest, TheShopsShowTheirPricesAndOnlyTheirOwnButtonsBuy) {
  auto& hearts = PopupOf<PUIPopupHeartShop>(E_POPUP::HeartShop);
  auto& stars = PopupOf<PUIPopupStarShop>(E_POPUP::StarShop);
  hearts.Show();
  stars.Show();
  Frames(1);
  std::vector<std::string> prices;
  // The casts give both shops one element type, which the braced list needs; hearts come first, as
  // in the expected prices below.
  for (PUIPopupCurrencyShop* shop :
       {static_cast<PUIPopupCurrencyShop*>(&hearts), static_cast<PUIPopupCurrencyShop*>(&stars)}) {
    for (const auto& label : shop->prices) {
      prices.push_back(label->text());
    }
  }
  EXPECT_EQ(prices, (std::vector<std::string>{"20", "60", "100", "144", "10", "20", "40", "100"}));
  EXPECT_EQ(stars.quantities.back()->text(), "x1000");
  EXPECT_EQ(hearts.lbChargeTime->text(),
            GText::LocalText("HS_charging", {profile().HeartExpiredTime()}));
  // 500 berries cover every price, so a purchase that does not happen was refused for its name,
  // not for the balance.
  Set({500, 3, 7});
  // An offer of the other shop, a heart count that is not sold and a name in the wrong case are
  // among the texts to refuse.
  for (const char* text : {"Star 1", "Heart 2", "", "heart 1"}) {
    hearts.OnBuy(text);
  }
  stars.OnBuy("Heart 1");
  EXPECT_EQ(Now(), (Balance{500, 3, 7}));
  // A purchase closes the shop, so its still showing is a second sign that nothing was bought.
  EXPECT_TRUE(hearts.IsShowing());
}

// The berry notice's button, and the back key, close it and open the berry shop.
TEST_F(PCurrencyShopTest, TheBerryNoticeLeadsToTheBerryShop) {
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey);
    PUIPopupNotEnoughBerry::Open(3, 20);
    Frames(1);
    if (backKey) {
      // The key is only queued here; the frame run below delivers it.
      engine().input().QueueBackKey();
    } else {
      Click("Button (Shop)", &Notice());
    }
    Frames(1);
    EXPECT_FALSE(Showing(E_POPUP::NotEnoughBerry));
    EXPECT_TRUE(Showing(E_POPUP::StrawberryShop));
    // Hidden again so that the second pass proves the back key opens the shop itself.
    ui().uiPoupStrawberryShop()->Hide();
  }
}

TEST_F(PCurrencyShopTest, ThePurchaseQuestionRunsItsAnswerOnYesOnly) {
  auto& confirm = PopupOf<PUIPurchaseConfirm>(E_POPUP::PurchaseConfirm);
  int answered = 0;
  // The answer hides the popup itself and holds references to locals, so it must not run after
  // this test returns.
  confirm.cbYes = [&] {
    ++answered;
    confirm.Hide();
  };
  confirm.Show();
  Click("Button (No)", &confirm.gameObject());
  EXPECT_FALSE(confirm.IsShowing());
  confirm.Show();
  Click("Button (Yes)", &confirm.gameObject());
  // Read after both clicks, so an answer run by No as well would make it 2.
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(confirm.IsShowing());
}

// A watched video mails one berry and closes the shop; a skipped or failed one changes nothing.
TEST_F(PCurrencyShopTest, AWatchedVideoMailsABerryAndNothingElseDoes) {
  struct Case {
    VideoResult ending;
    bool paid;
  };
  // The finished video comes last because its mail box popup is not hidden at the end of the pass,
  // while the other two endings expect that popup not to show.
  for (const Case& c : {Case{VideoResult::Skipped, false}, Case{VideoResult::Failed, false},
                        Case{VideoResult::Finished, true}}) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    // Taken anew in each pass, so only this video's mail counts as a difference.
    const auto before = Mails();
    Click(std::string(kTop) + "Strawberry/Button (Shop)");
    Frames(1);
    WatchBerryVideo(c.ending);
    auto expected = before;
    if (c.paid) {
      // The new mail is expected at the end, after the untouched earlier ones.
      expected.emplace_back(PMailBoxManager::E_RANDOMADS, PItemManager::Berry, 1);
    }
    EXPECT_EQ(Mails(), expected);
    EXPECT_EQ(Showing(E_POPUP::StrawberryShop), !c.paid);
    EXPECT_EQ(Showing(E_POPUP::CheckMailBox), c.paid);
    ui().uiPoupStrawberryShop()->Hide();
  }
}

// The berry packs need the network: offline, both berry views show the notice in their place.
TEST_F(PCurrencyShopTest, OfflineTheBerryViewsShowTheirNoticeInsteadOfThePacks) {
  struct Case {
    platform::NetworkReachability network;
    bool online;
  };
  for (const Case& c : {Case{platform::NetworkReachability::NotReachable, false},
                        Case{platform::NetworkReachability::ViaCarrierData, true},
                        Case{platform::NetworkReachability::ViaLocalArea, true}}) {
    SCOPED_TRACE(static_cast<int>(c.network));
    // Set before the views are shown, since they choose between packs and notice from it.
    engine().services().scriptedReachability().Set(c.network);
    auto& shop = PopupOf<PUIPopupStrawberryShop>(E_POPUP::StrawberryShop);
    shop.Show();
    auto& item = *ui().uiPopupItemShop();
    item.Show();
    Frames(1);
    auto* tab = item.gameObject().GetComponentInChildren<PUIShopBerry>();
    ASSERT_NE(tab, nullptr);
    // The tab is asked to check again directly, while the berry shop is judged by its own Show and
    // the frame after it.
    tab->CheckOnline();
    // In each view exactly one of the two objects may be active, so both are checked for every
    // network state.
    for (auto [goods, notice] : {std::pair{shop.goodsList, shop.needConnecttion},
                                 std::pair{tab->goodsList, tab->needConnecttion}}) {
      EXPECT_EQ(goods->activeSelf(), c.online);
      EXPECT_EQ(notice->activeSelf(), !c.online);
    }
    shop.Hide();
    item.Hide();
  }
}

}  // namespace
