/*
 * Opens each shop tab on the map and checks what its rows show and what its buttons buy. A tab is
 * built straight into the map's popup layer by its template builder, then read and clicked through
 * object paths, while the results are taken from the profile, the item counts, the VIP dates and
 * the scripted store. The later tests follow a purchase through the shared popups: the shortfall
 * notice, the question and the done notice. Berries and clovers are set by each test just before a
 * click, since the balance at that moment decides which way the purchase goes.
 */
#include <gtest/gtest.h>

#include <string>

#include "PShopRunFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GText.h"
#include "meta/ui/PMetaTemplates.h"
#include "meta/ui/PShopTemplates.h"
#include "meta/ui/PUIShopFirst.h"
#include "meta/ui/PUIShopVip.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;

// The tabs on the map of a returning player, over the real save cycle and the scripted store.
class PUIShopTabsTest : public PShopRunFixture {
 protected:
  void SetUp() override {
    PShopRunFixture::SetUp();
    OpenMap();
  }
  // Templates and the scene are registered before the load that uses them, and the returning
  // player's flags are set before the map starts. A restart needs all of it again.
  void OpenMap() {
    RegisterWorldMapTemplates(engine().templates());
    RegisterMetaTemplates(engine().templates());
    PSceneWorldMap::RegisterScene(engine().scenes());
    PWorldMapUIManager::Install();
    PUserManager::Inst().IsFirstPlay(false);
    PWorldMapManager::Inst().SetWorldOpen("1", true);
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
  }
  void RestartOnTheMap() {
    Restart();
    OpenMap();
  }
  // The tab made by the builder in the map's popup layer, started.
  GameObject& Tab(GameObject& (*build)(GameObject&)) {
    // Each call builds another tab and leaves earlier ones in place, so tests keep to the
    // reference they were given. The frame lets the tab's components start and fill their labels.
    GameObject& tab = build(*PWorldMapUIManager::Inst().tmPopup());
    Frames(1);
    return tab;
  }
  // A missing path is reported with EXPECT, as ASSERT can't be used in a function that returns a
  // value; the empty string then lets the test go on.
  static std::string Text(GameObject& tab, const std::string& path) {
    GameObject* object = tab.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr ? object->GetComponent<platform::Label>()->text() : "";
  }
  // Reads the object's own flag only: a row can count as shown while the panel that holds it is
  // hidden.
  static bool Shown(GameObject& tab, const std::string& path) {
    GameObject* object = tab.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr && object->activeSelf();
  }
  static bool PopupShown(PWorldMapUIManager::E_POPUP popup) {
    PUIPopup* shown = PWorldMapUIManager::Inst().Popup(popup);
    return shown != nullptr && shown->gameObject().activeSelf();
  }
  // The popup must already exist, so tests check PopupShown first.
  static GameObject& PopupObject(PWorldMapUIManager::E_POPUP popup) {
    return PWorldMapUIManager::Inst().Popup(popup)->gameObject();
  }
  // Steps one frame after the press. A test that must act before that frame calls OnClick itself.
  void Click(GameObject& tab, const std::string& path) {
    GameObject* button = tab.Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<platform::Button>()->OnClick();
    Frames(1);
  }
};

TEST_F(PUIShopTabsTest, TheBoosterTabShowsEachRowsCountAndPrice) {
  GameObject& tab = Tab(PShopTemplates::BuildBoosterTab);
  const std::string row = "Scroll View/Grid/Booster-5";
  EXPECT_EQ(Text(tab, row + "/Slot/Label (Booter Qty)"), "1");
  EXPECT_EQ(Text(tab, row + "/Button (Add Booster)/Label (Need Berry)"), "24");
  EXPECT_EQ(Text(tab, "Scroll View/Grid/Booster-2/Button (Add Booster)/Label (Need Berry)"), "6");
}

TEST_F(PUIShopTabsTest, TheFirstPurchaseTabHidesTheRowsBoughtAndAtLastShowsPurchaseAll) {
  // Rows 0 and 3 are stored as bought, joined by "@". The list is saved before the restart because
  // the shop reads it when the new run loads.
  GCryptPlayerPrefs::SetString(PShopManager::kKeyListFirst, "0@3");
  ASSERT_TRUE(GCryptPlayerPrefs::Save());
  RestartOnTheMap();
  GameObject& tab = Tab(PShopTemplates::BuildFirstTab);
  for (int seq = 0; seq < PShopManager::kRowCount; ++seq) {
    EXPECT_EQ(Shown(tab, PUIShopFirst::RowPath("Booster-" + std::to_string(seq))),
              seq != 0 && seq != 3)
        << "row " << seq;
  }
  EXPECT_EQ(
      Text(tab, PUIShopFirst::RowPath("Booster-5") + "/Button (Add Booster)/Label (Need Berry)"),
      "12");

  // The exact price of rows 1, 2, 4 and 5, 28 berries in all, so the balance ends at 0. Where the
  // booster tab's price is known it is twice as much: 6, 16 and 24 against 3, 8 and 12.
  profile().Berry(5 + 3 + 8 + 12);
  for (const int seq : {1, 2, 4, 5}) {
    // Checked before each purchase, so the purchase-all panel may appear only after the fourth,
    // when no row is left.
    EXPECT_FALSE(Shown(tab, PUIShopFirst::kPurchaseAll));
    Click(tab, PUIShopFirst::RowPath("Booster-" + std::to_string(seq)) + "/Button (Add Booster)");
    EXPECT_FALSE(Shown(tab, PUIShopFirst::RowPath("Booster-" + std::to_string(seq))));
  }
  EXPECT_EQ(profile().Berry(), 0);
  EXPECT_EQ(items().GetAmount(PItemManager::Unicorn), 1);
  EXPECT_TRUE(Shown(tab, PUIShopFirst::kPurchaseAll));
  EXPECT_FALSE(Shown(tab, PUIShopFirst::kGoods));
}

TEST_F(PUIShopTabsTest, TheVipTabShowsOnlyTheOpenRowsWithTheirDaysLeft) {
  GameObject& tab = Tab(PShopTemplates::BuildVipTab);
  EXPECT_TRUE(Shown(tab, "Not VIP"));
  EXPECT_FALSE(Shown(tab, "VIP Goods"));

  // Days left are whole days rounded down: 3.5 days read as "3 days left", while 23 hours hold no
  // full day and read as "Last day".
  shop().listVipStatus()[1].expireDate(DaysFromNow(3.5));
  shop().listVipStatus()[4].expireDate(DaysFromNow(23.0 / 24));
  // Switching the tab off and on makes it lay out its rows from the new dates.
  tab.SetActive(false);
  tab.SetActive(true);  // shown again
  EXPECT_FALSE(Shown(tab, "Not VIP"));
  EXPECT_TRUE(Shown(tab, "VIP Goods"));
  for (int seq = 0; seq < PShopManager::kRowCount; ++seq) {
    EXPECT_EQ(Shown(tab, PUIShopVip::RowPath("Booster-" + std::to_string(seq))),
              seq == 1 || seq == 4)
        << "row " << seq;
  }
  const std::string row = PUIShopVip::RowPath("Booster-4");
  EXPECT_EQ(Text(tab, row + "/Slot/Label (Booter Qty)"), "3");
  EXPECT_EQ(Text(tab, row + "/Button (Add Booster)/Label (Need Berry)"), "x17");
  EXPECT_EQ(Text(tab, row + "/Button (Add Day)/Label (Need Clover)"), "x48");
  EXPECT_EQ(Text(tab, row + "/Sale Date/Label (SaleDay)"), "Last day");
  EXPECT_EQ(Text(tab, PUIShopVip::RowPath("Booster-1") + "/Sale Date/Label (SaleDay)"),
            "3 days left");

  // Just enough for one extension, which adds five days to the date already set: 23 hours and 5
  // days show as "5 days left". The second press finds 0 clovers and must leave the date alone.
  profile().Clover(48);
  Click(tab, row + "/Button (Add Day)");
  EXPECT_EQ(profile().Clover(), 0);
  EXPECT_EQ(Text(tab, row + "/Sale Date/Label (SaleDay)"), "5 days left");
  Click(tab, row + "/Button (Add Day)");
  EXPECT_EQ(Expiry(4), DaysFromNow(23.0 / 24 + 5)) << "too few clovers: no day more";
}

TEST_F(PUIShopTabsTest, APackageForBerriesIsBoughtFromItsButton) {
  GameObject& tab = Tab(PShopTemplates::BuildPackageTab);
  const std::string row = "Grid/Package-C";
  EXPECT_EQ(Text(tab, row + "/Button (Add Package)/Label (Need Berry)"), "135");
  EXPECT_EQ(Text(tab, row + "/Grid (Slot)/Slot (2)/Label (Booter Qty)"), "10");
  profile().Berry(135);
  Click(tab, row + "/Button (Add Package)");
  EXPECT_EQ(profile().Berry(), 0);
  // The package adds 3, 5 and 10 of three boosters, the 10 being what its slot 2 shows, and also
  // opens the VIP row 0 checked next.
  EXPECT_EQ(Counts(), (std::array<int, 6>{0, 3, 0, 5, 10, 0}));
  EXPECT_FALSE(shop().listVipStatus()[0].IsExpired());
}

TEST_F(PUIShopTabsTest, TheStoreTabOffersItsPackagesOnlyOnlineAndItsButtonBuysAtTheStore) {
  engine().services().scriptedReachability().Set(platform::NetworkReachability::NotReachable);
  GameObject& offline = Tab(PShopTemplates::BuildPackageIapTab);
  EXPECT_FALSE(Shown(offline, "Grid"));
  EXPECT_TRUE(Shown(offline, "Need Connection"));

  engine().services().scriptedReachability().Set(platform::NetworkReachability::ViaCarrierData);
  // A second tab is built under the new connection state; the offline one stays in the layer, but
  // its paths are looked up apart.
  GameObject& tab = Tab(PShopTemplates::BuildPackageIapTab);
  EXPECT_TRUE(Shown(tab, "Grid"));
  EXPECT_FALSE(Shown(tab, "Need Connection"));
  EXPECT_EQ(Text(tab, "Grid/Package-D/Grid (Slot)/Slot (3)/Label (Booter Qty)"), "5");
  Click(tab, "Grid/Package-D/Button (Add Package)");
  // One more frame than Click steps, for the store's answer to arrive and be granted.
  Frames(1);
  EXPECT_EQ(Counts(), (std::array<int, 6>{0, 10, 0, 10, 10, 5}));
  EXPECT_EQ(store().boughtCount(), 1);
}

// --- The shared purchase popups ---

using E_POPUP = PWorldMapUIManager::E_POPUP;
// Sells one bomb for 16 berries, the price behind the balances in the next two tests.
constexpr const char* kBombButton = "Scroll View/Grid/Booster-4/Button (Add Booster)";

TEST_F(PUIShopTabsTest, TooFewBerriesShowTheShortfallAndAskNothing) {
  GameObject& tab = Tab(PShopTemplates::BuildBoosterTab);
  profile().Berry(15);
  Click(tab, kBombButton);
  EXPECT_TRUE(PopupShown(E_POPUP::NotEnoughBerry));
  EXPECT_FALSE(PopupShown(E_POPUP::PurchaseConfirm));
  // The shortfall is 16 - 15 = 1 berry.
  EXPECT_EQ(Text(PopupObject(E_POPUP::NotEnoughBerry), "Label (RequireBerry)"),
            GText::LocalText("BerryShop_notenough", {"1"}));
  EXPECT_EQ(profile().Berry(), 15);
  EXPECT_EQ(Counts(), (std::array<int, 6>{}));
}

TEST_F(PUIShopTabsTest, TheQuestionsYesBuysOnceEvenWhenTappedTwice) {
  GameObject& tab = Tab(PShopTemplates::BuildBoosterTab);
  profile().Berry(40);
  Click(tab, kBombButton);
  ASSERT_TRUE(PopupShown(E_POPUP::PurchaseConfirm));
  GameObject& question = PopupObject(E_POPUP::PurchaseConfirm);
  Click(question, "Button (Yes)");
  // The popup's object outlives its hiding, so the second tap still reaches the button. Only one
  // price may go: 40 - 16 = 24.
  Click(question, "Button (Yes)");
  EXPECT_EQ(profile().Berry(), 24);
  EXPECT_EQ(items().GetAmount(PItemManager::Bomb), 1);
  EXPECT_FALSE(PopupShown(E_POPUP::PurchaseConfirm));
  EXPECT_TRUE(PopupShown(E_POPUP::ConfirmItemPurchase));
}

TEST_F(PUIShopTabsTest, BerriesSpentWhileTheQuestionWaitsAreCheckedAgainAtYes) {
  GameObject& tab = Tab(PShopTemplates::BuildVipTab);
  // The VIP row has to be open before its button can be used, and the tab is shown again to pick
  // up the date.
  shop().listVipStatus()[4].expireDate(DaysFromNow(3));
  tab.SetActive(false);
  tab.SetActive(true);
  profile().Berry(17);
  Click(tab, PUIShopVip::RowPath("Booster-4") + "/Button (Add Booster)");
  ASSERT_TRUE(PopupShown(E_POPUP::PurchaseConfirm));
  // The question was asked with exactly the price of 17 in hand. One berry less at Yes must lead
  // to the shortfall notice, with nothing taken and nothing granted.
  profile().Berry(16);
  Click(PopupObject(E_POPUP::PurchaseConfirm), "Button (Yes)");
  EXPECT_TRUE(PopupShown(E_POPUP::NotEnoughBerry));
  EXPECT_FALSE(PopupShown(E_POPUP::ConfirmItemPurchase));
  EXPECT_EQ(profile().Berry(), 16);
  EXPECT_EQ(items().GetAmount(PItemManager::Bomb), 0);

  // One clover short of the 48 a VIP extension costs.
  profile().Clover(47);
  Click(tab, PUIShopVip::RowPath("Booster-4") + "/Button (Add Day)");
  EXPECT_TRUE(PopupShown(E_POPUP::NotEnoughClover));
  EXPECT_EQ(profile().Clover(), 47);
}

TEST_F(PUIShopTabsTest, TheStoresDoneNoticeShowsOnlyWhileTheTabThatAskedLives) {
  engine().services().scriptedReachability().Set(platform::NetworkReachability::ViaLocalArea);
  GameObject& tab = Tab(PShopTemplates::BuildPackageIapTab);
  Click(tab, "Grid/Package-A/Button (Add Package)");
  Frames(1);
  EXPECT_TRUE(PopupShown(E_POPUP::ConfirmItemPurchase));
  // Hidden so that the last check can only see a notice raised by the second purchase.
  PWorldMapUIManager::Inst().Popup(E_POPUP::ConfirmItemPurchase)->Hide();

  // Pressed without Click, whose frame could let the store answer while the tab still exists.
  tab.Find("Grid/Package-A/Button (Add Package)")->GetComponent<platform::Button>()->OnClick();
  world().Destroy(tab);  // the shop is gone before the store answers
  // Carries out the destruction now, before the frames in which the answer comes.
  world().FlushDestroys();
  Frames(2);
  EXPECT_FALSE(PopupShown(E_POPUP::ConfirmItemPurchase));
  // Two purchases of the same package at three each: the grant doesn't depend on the tab, only the
  // notice does.
  EXPECT_EQ(items().GetAmount(PItemManager::PetDelete), 6) << "granted all the same";
}

}  // namespace
