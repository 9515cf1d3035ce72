/*
 * Sells boosters, packages and berry packs, and keeps what the player has bought once or for a
 * time. Purchases in game currency are paid and granted within one call. Purchases for money go
 * out through BuyAtStore and come back later through OnPurchaseCompleted, which grants by product
 * id and records the transaction. Both package routes meet in GrantPackage, which also extends the
 * VIP terms. The catalogue lists must be built before anything is sold or loaded, because
 * purchases, VIP statuses and saved first purchases refer to rows by position.
 */
#include "meta/PShopManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ranges>
#include <utility>

#include "data/PConfig.h"
#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/PCommon.h"
#include "framework/PRemainTime.h"
#include "meta/PRecordText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

namespace {

using E_TYPE = PItemManager::E_TYPE;
using E_RESULT = PShopManager::E_RESULT;

constexpr std::string_view kWhat = "shop";

// The six boosters in row order, with the prices of the booster and the first-purchase tab.
struct BoosterRow {
  const char* templateName;
  const char* itemName;
  E_TYPE type;
  int berry;
  int firstBerry;
};
// The position in this table is the row's seq, which is also what is saved for a first purchase;
// reordering the rows would assign saved purchases to other boosters.
constexpr std::array<BoosterRow, PShopManager::kRowCount> kBoosters = {{
    {"Booster-0", "911헬기", E_TYPE::PetDelete, 10, 5},
    {"Booster-1", "자리교체", E_TYPE::ChangePos, 10, 5},
    {"Booster-2", "이동물약", E_TYPE::MoveInc, 6, 3},
    {"Booster-3", "십자로켓", E_TYPE::Cross, 16, 8},
    {"Booster-4", "폭탄", E_TYPE::Bomb, 16, 8},
    {"Booster-5", "유니콘", E_TYPE::Unicorn, 24, 12},
}};

// The terms of one VIP row: boosters and their berry price, the days a package purchase adds, and
// the clover price that AddVipDay charges.
struct VipRow {
  int count;
  int berry;
  int day;
  int clover;
};
// Matched to kBoosters by position: the third row gives MoveInc a count of 4, 17 berries, 15 days
// and 24 clovers.
constexpr std::array<VipRow, PShopManager::kRowCount> kVip = {{
    {2, 14, 20, 20},
    {2, 14, 20, 20},
    {4, 17, 15, 24},
    {3, 34, 10, 48},
    {3, 17, 34, 48},
    {3, 50, 5, 72},
}};

struct Slot {
  E_TYPE type;
  int count;
};
struct PackageRow {
  const char* templateName;
  int berry;
  std::vector<Slot> slots;
};

// The order fixes the numbers used elsewhere: Package-A is index 0 for BuyPackage and number 1 in
// a store product id.
std::vector<PackageRow> PackageRows() {
  return {
      {"Package-A", 47, {{E_TYPE::PetDelete, 3}, {E_TYPE::ChangePos, 3}, {E_TYPE::MoveInc, 3}}},
      {"Package-B", 83, {{E_TYPE::ChangePos, 3}, {E_TYPE::Bomb, 3}, {E_TYPE::Unicorn, 3}}},
      {"Package-C", 135, {{E_TYPE::ChangePos, 3}, {E_TYPE::Cross, 5}, {E_TYPE::Bomb, 10}}},
      {"Package-D",
       416,
       {{E_TYPE::ChangePos, 10}, {E_TYPE::Cross, 10}, {E_TYPE::Bomb, 10}, {E_TYPE::Unicorn, 5}}},
  };
}

// The number after the prefix of a text; none when the text has another prefix or no number
// after it.
std::optional<int> ProductNumber(std::string_view productId, std::string_view prefix) {
  if (!productId.starts_with(prefix)) {
    return std::nullopt;
  }
  const std::string_view digits = productId.substr(prefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must fill the whole rest: "3x", an empty rest or a number too large for int gives
  // none. A minus sign is accepted, so callers check the range themselves.
  if (error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

std::vector<PBoosterItem> PShopManager::BoosterRows() {
  std::vector<PBoosterItem> rows;
  for (int seq = 0; seq < kRowCount; ++seq) {
    const BoosterRow& row = kBoosters[static_cast<std::size_t>(seq)];
    rows.emplace_back(seq, row.templateName, row.itemName, row.type, 1, row.berry);
  }
  return rows;
}

std::vector<PBoosterItem> PShopManager::FirstRows() {
  std::vector<PBoosterItem> rows;
  for (int seq = 0; seq < kRowCount; ++seq) {
    const BoosterRow& row = kBoosters[static_cast<std::size_t>(seq)];
    rows.emplace_back(seq, row.templateName, row.itemName, row.type, 1, row.firstBerry);
  }
  return rows;
}

// The lists are filled before the shop starts listening, so that a purchase reported from then on
// finds its package.
void PShopManager::OnCreate() {
  const auto masking = Masking();
  InitPackage();
  InitVip();
  platform::Engine::Current().services().purchases().SetListener(this);
}

void PShopManager::OnDestroy() {
  platform::Purchases& store = platform::Engine::Current().services().purchases();
  // Steps back only while still registered; a listener set in the meantime stays in place.
  if (store.listener() == this) {
    store.SetListener(nullptr);
  }
}

void PShopManager::InitPackage() {
  listPackage.clear();
  int index = 0;
  for (const PackageRow& row : PackageRows()) {
    std::vector<PPackageItem> items;
    for (const Slot& slot : row.slots) {
      // The size before the insertion numbers the slot, so names run from "Slot (0)" upwards.
      items.emplace_back("Slot (" + std::to_string(items.size()) + ")", slot.type, slot.count);
    }
    listPackage.emplace_back(row.templateName, row.berry, std::move(items), index++);
  }
}

void PShopManager::InitVip() {
  listVip.clear();
  for (int seq = 0; seq < kRowCount; ++seq) {
    const BoosterRow& booster = kBoosters[static_cast<std::size_t>(seq)];
    const VipRow& vip = kVip[static_cast<std::size_t>(seq)];
    listVip.emplace_back(PBoosterItem(seq, booster.templateName, booster.itemName, booster.type,
                                      vip.count, vip.berry),
                         vip.clover, vip.day);
  }
}

// Brings the statuses up to one per VIP row before handing them out, so callers may index them by
// row. Statuses already there are kept, and only missing ones are added at the end with an empty
// date.
std::vector<PVipStatus>& PShopManager::listVipStatus() {
  while (m_listVipStatus.size() < listVip.size()) {
    m_listVipStatus.emplace_back(listVip[m_listVipStatus.size()].templateName(), "");
  }
  return m_listVipStatus;
}

bool PShopManager::isAlreadyBuyFirst(int seq) const {
  const auto masking = Masking();
  return std::ranges::any_of(m_listFirst,
                             [seq](const GCryptValue<int>& first) { return first.value() == seq; });
}

// Refuses a row already in the list, which keeps the list free of duplicates.
bool PShopManager::BuyFirst(int seq) {
  if (isAlreadyBuyFirst(seq)) {
    return false;
  }
  const auto masking = Masking();
  m_listFirst.emplace_back(seq);
  changed = true;
  return true;
}

// Gives the new expiry date and whether the old one had run out. An expired term starts afresh
// with the given days, while a running one is lengthened from its own end, so remaining time is
// not lost: 20 days add 480 hours to it.
std::pair<std::string, bool> PShopManager::Extend(const std::string& expireDate, int days) {
  PRemainTime expiry;
  const bool expired = PVipStatus("", expireDate).IsExpired();
  if (expired) {
    expiry.ResetDay(days);
  } else {
    expiry.Attach(expireDate);
    expiry.AddTime(days * 24, 0, 0);
  }
  return {expiry.ToString(), expired};
}

// Extends every VIP row by its own number of days, whichever package was bought: the first row by
// 20 days, the last by 5.
void PShopManager::BuyPackageItem() {
  const auto masking = Masking();
  std::vector<PVipStatus>& statuses = listVipStatus();
  for (std::size_t n = 0; n < listVip.size(); ++n) {
    const auto [date, expired] = Extend(statuses[n].expireDate(), listVip[n].day());
    statuses[n].expireDate(date);
    changed = true;
    platform::DebugLog::Info("PShopManager:BuyPackageItem() n=" + std::to_string(n) +
                             " date=" + date + " exp=" + (expired ? "True" : "False"));
  }
}

void PShopManager::IncDay(int seq) {
  if (!IsVipRow(seq)) {
    platform::DebugLog::Warning("PShopManager:IncDay: no VIP row " + std::to_string(seq));
    return;
  }
  const auto masking = Masking();
  PVipStatus& status = listVipStatus()[static_cast<std::size_t>(seq)];
  const std::string before = status.expireDate();
  // The days come from the configuration here, not from the row's own day value, which applies to
  // package purchases.
  const auto [after, expired] = Extend(before, PConfig::SHOP_VIP_CLOVER_INC_DAY);
  status.expireDate(after);
  changed = true;
  platform::DebugLog::Info("PShopManager:IncDay seq=" + std::to_string(seq) + " bef=" + before +
                           " aft=" + after + " is=" + (expired ? "True" : "False"));
}

// Checks and deducts in one step. A balance equal to the price is enough, and a refusal leaves the
// balance untouched.
bool PShopManager::PayBerry(int price) {
  PUserManager& user = PUserManager::Inst();
  if (user.Berry() < price) {
    return false;
  }
  user.Berry(user.Berry() - price);
  return true;
}

// Payment comes first, so a purchase the player cannot afford adds no boosters.
E_RESULT PShopManager::BuyBooster(const PBoosterItem& row) {
  const auto masking = Masking();
  if (!PayBerry(row.berry())) {
    return E_RESULT::NotEnough;
  }
  PItemManager::Inst().Add(row.type(), row.count());
  platform::DebugLog::Info("PShopManager: bought " + row.ToString());
  return E_RESULT::Done;
}

E_RESULT PShopManager::BuyFirstItem(const PBoosterItem& row) {
  const auto masking = Masking();
  if (isAlreadyBuyFirst(row.seq())) {
    return E_RESULT::Refused;
  }
  const E_RESULT result = BuyBooster(row);
  // The offer is used up only by a paid purchase of a booster that the table knows; being short of
  // berries leaves it open.
  if (result == E_RESULT::Done && PCsvManager::Inst().csvBooster().Get(row.type()) != nullptr) {
    BuyFirst(row.seq());
  }
  return result;
}

// Takes the position in listPackage, counted from 0, unlike the store's package numbers, which
// start at 1.
E_RESULT PShopManager::BuyPackage(int index) {
  if (index < 0 || index >= static_cast<int>(listPackage.size())) {
    return E_RESULT::Refused;
  }
  const auto masking = Masking();
  const PPackage& package = listPackage[static_cast<std::size_t>(index)];
  if (!PayBerry(package.berry())) {
    return E_RESULT::NotEnough;
  }
  GrantPackage(package);
  return E_RESULT::Done;
}

void PShopManager::GrantPackage(const PPackage& package) {
  for (const PPackageItem& item : package.items()) {
    PItemManager::Inst().Add(item.type(), item.count());
  }
  // Each package purchase also extends the VIP terms, whether it was paid in berries or at the
  // store.
  BuyPackageItem();
}

// Spends the row's clover price to lengthen its term. The row is checked before paying, so a wrong
// seq costs nothing.
E_RESULT PShopManager::AddVipDay(int seq) {
  if (!IsVipRow(seq)) {
    return E_RESULT::Refused;
  }
  const auto masking = Masking();
  PUserManager& user = PUserManager::Inst();
  const int price = listVip[static_cast<std::size_t>(seq)].clover();
  if (user.Clover() < price) {
    return E_RESULT::NotEnough;
  }
  user.Clover(user.Clover() - price);
  IncDay(seq);
  return E_RESULT::Done;
}

// The id is the prefix followed by the number, for Grant to take apart again when the purchase
// completes; n starts at 1.
bool PShopManager::BuyPackageIap(int n, Granted granted) {
  return BuyAtStore(std::string(kPackageProduct) + std::to_string(n), std::move(granted));
}

bool PShopManager::BuyBerryPack(int count, Granted granted) {
  return BuyAtStore(std::string(kBerryPackProduct) + std::to_string(count), std::move(granted));
}

// Lets one purchase run at a time, since there is a single slot for the product and its callback.
// True means that the request went to the store, not that it was paid.
bool PShopManager::BuyAtStore(std::string productId, Granted granted) {
  if (m_pendingProduct) {
    platform::DebugLog::Info("PShopManager: " + productId + " waits: " + *m_pendingProduct +
                             " is under way at the store");
    return false;
  }
  // Noted before the call to the store, so that an answer arriving during Buy already finds its
  // product and callback.
  m_pendingProduct = productId;
  m_granted = std::move(granted);
  platform::Engine::Current().services().purchases().Buy(productId);
  return true;
}

bool PShopManager::cbReward(int count) {
  if (count < 1 || count > kPackageCount) {
    platform::DebugLog::Warning("PShopManager:cbReward: no package " + std::to_string(count));
    return false;
  }
  // The boosters of the package as its tab shows them.
  const auto masking = Masking();
  // Package 1 is listPackage[0], Package-A, with three each of PetDelete, ChangePos and MoveInc.
  GrantPackage(listPackage[static_cast<std::size_t>(count - 1)]);
  return true;
}

bool PShopManager::GrantBerryPack(int count) {
  if (count <= 0) {
    platform::DebugLog::Warning("PShopManager: a berry pack of " + std::to_string(count) +
                                " grants nothing");
    return false;
  }
  PItemManager::Inst().Add(E_TYPE::Berry, count);
  return true;
}

// The prefix of the product id picks the kind of goods and the number after it the package or the
// berry count. False means that nothing was granted.
bool PShopManager::Grant(std::string_view productId) {
  if (const std::optional<int> n = ProductNumber(productId, kPackageProduct)) {
    return cbReward(*n);
  }
  if (const std::optional<int> count = ProductNumber(productId, kBerryPackProduct)) {
    return GrantBerryPack(*count);
  }
  platform::DebugLog::Warning("PShopManager: the store sold an unknown product " +
                              std::string(productId));
  return false;
}

bool PShopManager::IsGranted(const std::string& transactionId) const {
  return std::ranges::find(m_listTransaction, transactionId) != m_listTransaction.end();
}

void PShopManager::OnPurchaseCompleted(const platform::PurchaseTransaction& transaction) {
  platform::Purchases& store = platform::Engine::Current().services().purchases();
  // A completed purchase need not be the one waited for. Another product is granted all the same,
  // but leaves the pending purchase and its callback alone.
  const bool asked = m_pendingProduct == transaction.productId;
  // Taken out of the member before it is run, so the callback may start the next purchase without
  // its own callback being overwritten or lost.
  Granted granted = asked ? std::exchange(m_granted, {}) : Granted();
  if (asked) {
    m_pendingProduct.reset();
  }
  // A transaction reported a second time is only finished again; it grants nothing and runs no
  // callback.
  if (IsGranted(transaction.id)) {
    platform::DebugLog::Info("PShopManager: transaction " + transaction.id +
                             " was granted already");
    store.Finish(transaction.id);
    return;
  }
  const bool done = Grant(transaction.productId);
  // Recorded even when Grant gave nothing, so a repeated report of the same transaction ends at
  // the check above.
  m_listTransaction.push_back(transaction.id);
  // Must be raised before saving, because Save skips an unchanged shop.
  changed = true;
  // Saved before the store is told to finish: if the game stops between the two, the goods and the
  // transaction id are already kept, and a repeated report is recognised by that id.
  PStorage::Inst().SaveToDevice();
  store.Finish(transaction.id);
  if (done && granted) {
    granted();
  }
}

void PShopManager::OnPurchaseEnded(std::string_view productId, platform::PurchaseResult result) {
  platform::DebugLog::Info(
      "PShopManager: " + std::string(productId) + " was " +
      (result == platform::PurchaseResult::Cancelled ? "cancelled" : "failed"));
  // Only the end of the awaited product frees the slot for the next purchase; its callback is
  // dropped without being run.
  if (m_pendingProduct == productId) {
    m_pendingProduct.reset();
    m_granted = {};
  }
}

void PShopManager::LoadFirst(std::string_view text) {
  m_listFirst.clear();
  // From "0@3@3@9" the rows 0 and 3 are kept; the second 3 is a duplicate and 9 lies outside the
  // rows, so both are dropped.
  for (const auto item : std::views::split(text, '@')) {
    const std::string_view entry(item.begin(), item.end());
    // With an empty prefix the whole entry has to be the number.
    const std::optional<int> seq = ProductNumber(entry, "");
    if (!seq || *seq < 0 || *seq >= kRowCount || isAlreadyBuyFirst(*seq)) {
      platform::DebugLog::Warning("shop: the stored first purchase '" + std::string(entry) +
                                  "' is no row and is dropped");
      continue;
    }
    m_listFirst.emplace_back(*seq);
  }
}

// Replaces the first purchases, VIP statuses and transactions with the stored ones. The VIP rows
// must exist by then, as an unreadable status takes its name from them.
void PShopManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: nothing to read; what is in memory waits to be saved.
    changed = true;
    return;
  }
  const auto masking = Masking();
  LoadFirst(GCryptPlayerPrefs::GetString(kKeyListFirst, ""));
  m_listVipStatus.clear();
  for (const std::string& text :
       PRecordText::Texts(GCryptPlayerPrefs::GetList(kKeyListVipStatus), kWhat)) {
    std::optional<PVipStatus> status = PVipStatus::_String2Value(text);
    if (!status) {
      // Kept in its place, as never opened: the statuses belong to the VIP rows by position.
      platform::DebugLog::Warning("shop: the stored VIP status '" + text +
                                  "' cannot be read and counts as never opened");
    }
    // The list's size before the insertion is the position of this status, and so its VIP row; a
    // position past the last row gets an empty name.
    m_listVipStatus.push_back(
        status.value_or(PVipStatus(IsVipRow(static_cast<int>(m_listVipStatus.size()))
                                       ? listVip[m_listVipStatus.size()].templateName()
                                       : "",
                                   "")));
  }
  // Restored so that transactions granted in an earlier session are still recognised.
  m_listTransaction = PRecordText::Texts(GCryptPlayerPrefs::GetList(kKeyListTransaction), kWhat);
  changed = false;
}

bool PShopManager::Save(bool cloud) {
  if (cloud) {
    return true;  // cloud saves are switched off: nothing is sent
  }
  if (!changed) {
    return false;
  }
  const auto masking = Masking();
  GCryptPlayerPrefs::SetString(kKeyListFirst, PCommon::List2String(m_listFirst));
  // Goes through listVipStatus() instead of the member, so rows without a status yet are stored
  // too and positions match the rows on loading.
  GCryptPlayerPrefs::SetList(kKeyListVipStatus,
                             PRecordText::ToList(listVipStatus(), PVipStatus::_Value2String));
  GCryptPlayerPrefs::List transactions(m_listTransaction.begin(), m_listTransaction.end());
  GCryptPlayerPrefs::SetList(kKeyListTransaction, transactions);
  changed = false;
  return true;
}
