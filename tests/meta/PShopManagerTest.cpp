/*
 * Checks what the shop takes and grants: purchases paid in berries or clovers, purchases through
 * the store, and the expiry dates of the VIP rows. Paid purchases answer at once with an E_RESULT,
 * while store purchases only start at the call and are granted a frame later, when the store
 * answers. Balances, booster counts and expiry dates are compared around each purchase. Restarts
 * show that first purchases, VIP dates and granted transactions are remembered from the save.
 */
#include "meta/PShopManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PShopRunFixture.h"
#include "framework/GCryptPlayerPrefs.h"

namespace {

using E_RESULT = PShopManager::E_RESULT;
using Boosters = std::array<int, 6>;

class PShopManagerTest : public PShopRunFixture {
 protected:
  // Stores the VIP statuses as an older or damaged save left them, for the next run.
  static void StoreVip(const std::vector<std::string>& texts) {
    GCryptPlayerPrefs::List list(texts.begin(), texts.end());
    GCryptPlayerPrefs::SetList(PShopManager::kKeyListVipStatus, list);
    ASSERT_TRUE(GCryptPlayerPrefs::Save());
  }
  // With nothing stored the result is an empty list, not a failure.
  std::vector<std::string> StoredVip() {
    std::vector<std::string> texts;
    for (const auto& text : GCryptPlayerPrefs::GetList(PShopManager::kKeyListVipStatus)
                                .value_or(GCryptPlayerPrefs::List{})) {
      texts.push_back(text.get<std::string>());
    }
    return texts;
  }
  // Every VIP row expires its own days from now, times the factor.
  void ExpectVipDays(int factor) {
    for (int seq = 0; seq < PShopManager::kRowCount; ++seq) {
      EXPECT_EQ(Expiry(seq), DaysFromNow(factor * shop().listVip[seq].day())) << "row " << seq;
    }
  }
  // Buys at the store and lets the store answer; the number of done notices shown.
  int BuyAtStore(const std::function<bool(PShopManager::Granted)>& buy) {
    // The callback refers to this local counter, so the store has to answer within the frame run
    // below, before the function returns.
    int notices = 0;
    EXPECT_TRUE(buy([&notices] { ++notices; }));
    Frames(1);
    return notices;
  }
};

// --- Paying for boosters, packages and days ---

TEST_F(PShopManagerTest, EachPurchasePaysItsPriceOnceOrChangesNothingBelowIt) {
  struct Case {
    const char* name;
    int berry;
    int clover;
    std::function<E_RESULT(PShopManager&)> buy;
    E_RESULT result;
    int berryAfter;
    int cloverAfter;
    Boosters boosters;  // added
  };
  // The balances pin the prices down: package A turns 50 berries into 3, so it costs 47, and
  // package D goes through at 416 but not at 415. BuyPackage() counts packages from 0, which makes
  // 3 the last one and 4 refused.
  const std::vector<Case> cases = {
      {"booster at its price",
       6,
       0,
       [](PShopManager& s) { return s.BuyBooster(PShopManager::BoosterRows()[2]); },
       E_RESULT::Done,
       0,
       0,
       {0, 0, 1, 0, 0, 0}},
      {"booster one short",
       15,
       0,
       [](PShopManager& s) { return s.BuyBooster(PShopManager::BoosterRows()[3]); },
       E_RESULT::NotEnough,
       15,
       0,
       {}},
      {"first purchase at half price",
       13,
       0,
       [](PShopManager& s) { return s.BuyFirstItem(PShopManager::FirstRows()[5]); },
       E_RESULT::Done,
       1,
       0,
       {0, 0, 0, 0, 0, 1}},
      {"first purchase one short",
       7,
       0,
       [](PShopManager& s) { return s.BuyFirstItem(PShopManager::FirstRows()[4]); },
       E_RESULT::NotEnough,
       7,
       0,
       {}},
      {"VIP booster",
       17,
       0,
       [](PShopManager& s) { return s.BuyBooster(s.listVip[4]); },
       E_RESULT::Done,
       0,
       0,
       {0, 0, 0, 0, 3, 0}},
      {"package A for berries",
       50,
       0,
       [](PShopManager& s) { return s.BuyPackage(0); },
       E_RESULT::Done,
       3,
       0,
       {3, 3, 3, 0, 0, 0}},
      {"package D for berries",
       416,
       0,
       [](PShopManager& s) { return s.BuyPackage(3); },
       E_RESULT::Done,
       0,
       0,
       {0, 10, 0, 10, 10, 5}},
      {"package D one short",
       415,
       0,
       [](PShopManager& s) { return s.BuyPackage(3); },
       E_RESULT::NotEnough,
       415,
       0,
       {}},
      {"no package 4",
       999,
       0,
       [](PShopManager& s) { return s.BuyPackage(4); },
       E_RESULT::Refused,
       999,
       0,
       {}},
      {"Add Day at its price",
       0,
       72,
       [](PShopManager& s) { return s.AddVipDay(5); },
       E_RESULT::Done,
       0,
       0,
       {}},
      {"Add Day one short",
       0,
       47,
       [](PShopManager& s) { return s.AddVipDay(3); },
       E_RESULT::NotEnough,
       0,
       47,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Set after the restart, so that each case starts from exactly its own balance whatever the
    // save held.
    profile().Berry(c.berry);
    profile().Clover(c.clover);
    // Boosters may be left from earlier cases, so a case is judged by the difference and not by
    // the total.
    const Boosters before = Counts();
    EXPECT_EQ(c.buy(shop()), c.result);
    EXPECT_EQ(profile().Berry(), c.berryAfter);
    EXPECT_EQ(profile().Clover(), c.cloverAfter);
    Boosters added{};
    for (std::size_t type = 0; type < added.size(); ++type) {
      added[type] = Counts()[type] - before[type];
    }
    EXPECT_EQ(added, c.boosters);
  }
}

TEST_F(PShopManagerTest, AFirstPurchaseIsSoldOnceEvenToASecondTap) {
  profile().Berry(100);
  const PBoosterItem row = PShopManager::FirstRows()[1];
  EXPECT_EQ(shop().BuyFirstItem(row), E_RESULT::Done);
  // The 95 berries left would pay again, so the refusal comes from the mark on the row and not
  // from the balance. The mark belongs to one row: row 0 stays unsold.
  EXPECT_EQ(shop().BuyFirstItem(row), E_RESULT::Refused);
  EXPECT_EQ(profile().Berry(), 95);
  EXPECT_EQ(items().GetAmount(PItemManager::ChangePos), 1);
  EXPECT_TRUE(shop().isAlreadyBuyFirst(1));
  EXPECT_FALSE(shop().isAlreadyBuyFirst(0));
}

// --- VIP days ---

TEST_F(PShopManagerTest, APackageOpensEveryVipRowForItsDaysAndASecondOneExtendsThem) {
  // Pays for exactly two packages at 47 berries each.
  profile().Berry(47 * 2);
  ASSERT_EQ(shop().BuyPackage(0), E_RESULT::Done);
  ExpectVipDays(1);
  ASSERT_EQ(shop().BuyPackage(0), E_RESULT::Done);
  // The second package adds to the running expiry, so each row ends at twice its own days. If it
  // started from now, the factor would still be 1.
  ExpectVipDays(2);
  EXPECT_FALSE(shop().listVipStatus()[3].IsExpired());
}

TEST_F(PShopManagerTest, AnExpiredRowStartsAgainFromNowAndAddDayAddsFiveDays) {
  shop().listVipStatus()[0].expireDate(DaysFromNow(-1));
  shop().listVipStatus()[1].expireDate("no date");
  shop().listVipStatus()[2].expireDate(DaysFromNow(0.5));
  // Rows 0 and 1 get 20 days and row 2 gets 15. The days count from the expiry where it lies
  // ahead, 0.5 + 15 = 15.5, and from now otherwise.
  shop().BuyPackageItem();
  EXPECT_EQ(Expiry(0), DaysFromNow(20)) << "passed yesterday: from now";
  EXPECT_EQ(Expiry(1), DaysFromNow(20)) << "unreadable: from now";
  EXPECT_EQ(Expiry(2), DaysFromNow(15.5)) << "still running: from its expiry";

  profile().Clover(20);
  ASSERT_EQ(shop().AddVipDay(0), E_RESULT::Done);
  EXPECT_EQ(Expiry(0), DaysFromNow(25));
  shop().listVipStatus()[4].expireDate(DaysFromNow(-3));
  // The row ran out three days ago. Counted from that date, five days would leave 2; counted from
  // now they leave 5.
  shop().IncDay(4);
  EXPECT_EQ(Expiry(4), DaysFromNow(5));
}

TEST_F(PShopManagerTest, RemainingDaysCountWholeDays) {
  // 23.0 keeps the division in floating point; 23 / 24 in integers would be 0. A row with 23 hours
  // left shows "0" days and is still open, so "0" must not be read as expired.
  PVipStatus status("Booster-0", DaysFromNow(23.0 / 24));
  EXPECT_FALSE(status.IsExpired());
  EXPECT_EQ(status.GetRemainDay(), "0");
  EXPECT_EQ(PVipStatus("Booster-0", DaysFromNow(2.5)).GetRemainDay(), "2");
  EXPECT_EQ(PVipStatus("Booster-0", "").GetRemainDay(), "");
  EXPECT_TRUE(PVipStatus("Booster-0", "").IsExpired());
}

// --- Purchases at the store ---

TEST_F(PShopManagerTest, AStorePackageIsGrantedOnceWithItsVipDaysAndFinished) {
  // Store packages count from 1, unlike those of BuyPackage(): 2 is package B here, and 1 there.
  const int notices = BuyAtStore([&](auto granted) { return shop().BuyPackageIap(2, granted); });
  EXPECT_EQ(notices, 1);
  // Package B as its tab shows it.
  EXPECT_EQ(Counts(), (Boosters{0, 3, 0, 0, 3, 3}));
  ExpectVipDays(1);
  EXPECT_TRUE(store().open().empty()) << "finished after the grant";

  // The store reports it a second time: nothing more.
  ASSERT_TRUE(store().DeliverAgain());
  Frames(1);
  EXPECT_EQ(Counts(), (Boosters{0, 3, 0, 0, 3, 3}));
  ExpectVipDays(1);
}

TEST_F(PShopManagerTest, ADoubleTapStartsOneStorePurchase) {
  profile().Berry(0);
  EXPECT_TRUE(shop().BuyBerryPack(30));
  // The first purchase is still waiting for the store's answer, and while it does, neither another
  // berry pack nor a package may start.
  EXPECT_FALSE(shop().BuyBerryPack(30));
  EXPECT_FALSE(shop().BuyPackageIap(1));
  Frames(1);
  EXPECT_EQ(store().boughtCount(), 1);
  EXPECT_EQ(profile().Berry(), 30);
  EXPECT_TRUE(shop().BuyBerryPack(30)) << "the next one once the first has ended";
}

TEST_F(PShopManagerTest, AGrantedTransactionToldAgainAfterARestartCreditsNothing) {
  profile().Berry(0);
  BuyAtStore([&](auto granted) { return shop().BuyBerryPack(60, granted); });
  ASSERT_EQ(profile().Berry(), 60);
  // Copied by value, so that the transaction can be delivered again after the restart.
  const platform::PurchaseTransaction sold = *store().last();
  Restart(false);  // killed: the grant and its id were flushed together
  EXPECT_EQ(profile().Berry(), 60);
  store().Deliver(sold);
  Frames(1);
  EXPECT_EQ(profile().Berry(), 60);
}

TEST_F(PShopManagerTest, AStorePurchaseThatDidNotCompleteCreditsNothing) {
  for (const platform::PurchaseResult result :
       {platform::PurchaseResult::Cancelled, platform::PurchaseResult::Failed}) {
    store().SetNextResult(result);
    // The purchase does start, which BuyAtStore() expects, but the done notice stays away because
    // nothing was granted.
    EXPECT_EQ(BuyAtStore([&](auto granted) { return shop().BuyPackageIap(4, granted); }), 0);
    EXPECT_EQ(Counts(), Boosters{});
    EXPECT_TRUE(shop().listVipStatus()[0].IsExpired());
    EXPECT_FALSE(shop().purchasing()) << "a new purchase may start";
  }
}

TEST_F(PShopManagerTest, PackageAndBerryGrantsOutsideTheirRangeGrantNothing) {
  profile().Berry(0);
  for (const int n : {0, 5}) {
    EXPECT_FALSE(shop().cbReward(n));
    // A number out of range does not stop the purchase from starting; it is turned down when the
    // grant is due.
    EXPECT_EQ(BuyAtStore([&](auto granted) { return shop().BuyPackageIap(n, granted); }), 0);
  }
  for (const int count : {0, -5}) {
    EXPECT_EQ(BuyAtStore([&](auto granted) { return shop().BuyBerryPack(count, granted); }), 0);
  }
  EXPECT_EQ(Counts(), Boosters{});
  EXPECT_EQ(profile().Berry(), 0);
  EXPECT_TRUE(shop().listVipStatus()[0].IsExpired()) << "no VIP days either";
  // The transactions are closed even though they granted nothing, so none is left waiting at the
  // store.
  EXPECT_TRUE(store().open().empty());
  // 4 is the upper end of the range and still grants package D.
  EXPECT_EQ(shop().cbReward(4), true);
  EXPECT_EQ(Counts(), (Boosters{0, 10, 0, 10, 10, 5}));
}

// --- The stored forms ---

TEST_F(PShopManagerTest, ARestartKeepsTheFirstPurchasesAndTheVipDates) {
  profile().Berry(100);
  ASSERT_EQ(shop().BuyFirstItem(PShopManager::FirstRows()[3]), E_RESULT::Done);
  ASSERT_EQ(shop().BuyFirstItem(PShopManager::FirstRows()[0]), E_RESULT::Done);
  ASSERT_EQ(shop().BuyPackage(0), E_RESULT::Done);
  Step();
  // The rows are stored in the order they were bought, 3 before 0, joined by "@".
  EXPECT_EQ(GCryptPlayerPrefs::GetString(PShopManager::kKeyListFirst, ""), "3@0");
  const std::vector<std::string> stored = StoredVip();
  ASSERT_EQ(stored.size(), 6U);
  // Stored as the row's name and its expiry date; the package gives row 4 its 34 days.
  EXPECT_EQ(stored[4], "Booster-4&" + DaysFromNow(34));

  Restart();
  EXPECT_TRUE(shop().isAlreadyBuyFirst(3));
  EXPECT_TRUE(shop().isAlreadyBuyFirst(0));
  EXPECT_FALSE(shop().isAlreadyBuyFirst(1));
  ExpectVipDays(1);
}

TEST_F(PShopManagerTest, UnreadableStoredRowsCountAsNeverBoughtOrOpened) {
  // Set before StoreVip(), whose Save() then writes both values. Of the three entries only 2 is a
  // row number: 9 lies beyond the rows and x is no number.
  GCryptPlayerPrefs::SetString(PShopManager::kKeyListFirst, "9@2@x");
  // A status needs exactly two fields, so the first text, with one, and the last, with three,
  // cannot be read. They must still take up their places, or the date of row 1 would slide to row
  // 0.
  StoreVip({"Booster-0", "Booster-1&" + DaysFromNow(3), "a&b&c"});
  Restart();
  EXPECT_TRUE(shop().isAlreadyBuyFirst(2));
  EXPECT_FALSE(shop().isAlreadyBuyFirst(9));
  ASSERT_EQ(shop().listVipStatus().size(), 6U) << "padded";
  EXPECT_TRUE(shop().listVipStatus()[0].IsExpired());
  EXPECT_EQ(Expiry(1), DaysFromNow(3)) << "the readable row keeps its place";
  EXPECT_TRUE(shop().listVipStatus()[2].IsExpired());
  // Rows missing from the stored list are added under the name of their own index.
  EXPECT_EQ(shop().listVipStatus()[5].templateName(), "Booster-5");
}

}  // namespace
