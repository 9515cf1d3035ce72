#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GCryptValue.h"
#include "framework/GSingletonMono.h"
#include "meta/PBoosterItem.h"
#include "meta/PPackage.h"
#include "meta/PVipItem.h"
#include "meta/PVipStatus.h"
#include "platform/GameRandom.h"
#include "platform/Purchases.h"
#include "platform/RandomSource.h"

// The berry-priced booster catalogue: single boosters, the first purchases (each booster once, at
// half price), the four packages and the VIP rows that a package opens for some days, in which
// boosters are cheap and "Add Day" extends the VIP time for clovers. It keeps which first
// purchases were made and when every VIP row expires.
//
// It is also the one grant of the store: every completed transaction of the device's store
// (booster packages and berry packs) is granted here once by its id, stored and flushed with the
// grant before the store is told that the transaction is finished.
class PShopManager : public GSingletonMono<PShopManager>, public platform::PurchaseListener {
 public:
  static constexpr int kRowCount = 6;
  static constexpr int kPackageCount = 4;
  static constexpr std::string_view kKeyListFirst = "tkw_shop_listFirst";
  static constexpr std::string_view kKeyListVipStatus = "tkw_shop_listVipStatus";
  // The transactions of the store already granted.
  static constexpr std::string_view kKeyListTransaction = "tkw_shop_listTransaction";
  static constexpr std::string_view kPackageProduct = "package_";
  static constexpr std::string_view kBerryPackProduct = "berry_pack_";

  // What came of a player's purchase.
  enum class E_RESULT {
    Done,
    NotEnough,  // the balance does not pay the price: nothing changed
    Refused,    // no such row, or it cannot be bought now: nothing changed
  };

  // Raised by every change of the first purchases or VIP dates; cleared by a load or save.
  bool changed = false;

  std::vector<PPackage> listPackage;
  std::vector<PVipItem> listVip;

  // The rows of the booster tab and of the first-purchase tab.
  static std::vector<PBoosterItem> BoosterRows();
  static std::vector<PBoosterItem> FirstRows();

  // The VIP statuses, one per VIP row (padded with never-opened ones).
  std::vector<PVipStatus>& listVipStatus();

  void InitPackage();
  void InitVip();
  // Records the first-purchase row; false when it was recorded already.
  bool BuyFirst(int seq);
  bool isAlreadyBuyFirst(int seq) const;
  // Opens or extends every VIP row by its own days.
  void BuyPackageItem();
  // "Add Day": opens or extends the VIP row by SHOP_VIP_CLOVER_INC_DAY days.
  void IncDay(int seq);

  // --- The player's purchases, shared by the tabs and the runner ---
  // count boosters of the row's type for its berries (booster tab, VIP booster).
  E_RESULT BuyBooster(const PBoosterItem& row);
  // The first-purchase row for its berries; refused once it is recorded.
  E_RESULT BuyFirstItem(const PBoosterItem& row);
  // The package (by its index) for berries: its boosters in slot order, and the VIP days.
  E_RESULT BuyPackage(int index);
  // "Add Day" of the VIP row for its clovers.
  E_RESULT AddVipDay(int seq);

  // --- Purchases at the device's store ---
  // Called when the purchase is granted, if it was; the caller's popup shows the done notice from
  // it while it lives. A grant of a transaction told again at a later start calls nothing.
  using Granted = std::function<void()>;
  // Package n = 1..4 at the store; refused while another purchase of the store is under way.
  bool BuyPackageIap(int n, Granted granted = {});
  // A pack of count berries at the store; refused as above.
  bool BuyBerryPack(int count, Granted granted = {});
  bool purchasing() const { return m_pendingProduct.has_value(); }

  // The grant of a completed package purchase: VIP days and the package's boosters as the store
  // sells them. Nothing (a debug line) for a number outside 1..4. True when it granted.
  bool cbReward(int count);

  void OnPurchaseCompleted(const platform::PurchaseTransaction& transaction) override;
  void OnPurchaseEnded(std::string_view productId, platform::PurchaseResult result) override;

  [[nodiscard]] platform::ScopedGameRandom Masking() const {
    return platform::ScopedGameRandom(m_maskRandom);
  }

  void Load(bool cloud);
  bool Save(bool cloud);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool IsVipRow(int seq) const { return seq >= 0 && seq < static_cast<int>(listVip.size()); }
  // Pays the berries; false when the balance is below the price.
  static bool PayBerry(int price);
  // The new expiry of a VIP row: the stored one plus days while it runs, else now plus days. The
  // second value tells whether the row had expired.
  static std::pair<std::string, bool> Extend(const std::string& expireDate, int days);
  bool BuyAtStore(std::string productId, Granted granted);
  // The package's boosters in slot order, then its VIP days.
  void GrantPackage(const PPackage& package);
  // Grants the product once; false when the product is unknown or grants nothing.
  bool Grant(std::string_view productId);
  static bool GrantBerryPack(int count);
  bool IsGranted(const std::string& transactionId) const;
  // Refills the first purchases from their at-list text; an entry that is no row, or a row read
  // before, is dropped with a debug line.
  void LoadFirst(std::string_view text);

  // The manager is made, loaded and saved at start-up: its protected values must not shift the
  // play's draws.
  mutable platform::RandomSource m_maskRandom;
  std::vector<GCryptValue<int>> m_listFirst;
  std::vector<PVipStatus> m_listVipStatus;
  std::vector<std::string> m_listTransaction;
  std::optional<std::string> m_pendingProduct;
  Granted m_granted;
};
