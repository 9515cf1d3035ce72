/*
 * Lets a script buy from the shop and decide how the scripted store answers. Shop picks the action
 * by the first word, Row checks the number, and the outcome of the PShopManager call goes through
 * Expect for in-game prices or AtStore for store purchases. Both throw the runner's Error, so a
 * failed purchase ends the script. Purchase works on the store instead, and setting a result has
 * to come before the shop line it is meant for.
 */
#include "apps/ShopCommands.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "meta/PShopManager.h"
#include "platform/Engine.h"
#include "platform/ScriptedPurchases.h"

namespace {

using E_RESULT = PShopManager::E_RESULT;

nlohmann::json ShopJson() {
  PShopManager& shop = PShopManager::Inst();
  const auto masking = shop.Masking();
  nlohmann::json first = nlohmann::json::array();
  for (int seq = 0; seq < PShopManager::kRowCount; ++seq) {
    // Collects row numbers, counted from 0: with rows 0 and 2 bought, "first" is [0,2].
    if (shop.isAlreadyBuyFirst(seq)) {
      first.push_back(seq);
    }
  }
  nlohmann::json vip = nlohmann::json::array();
  for (const PVipStatus& status : shop.listVipStatus()) {
    vip.push_back({{"row", status.templateName()},
                   {"expire", status.expireDate()},
                   {"days", status.GetRemainDay()},
                   {"open", !status.IsExpired()}});
  }
  return {{"first", first}, {"vip", vip}, {"purchasing", shop.purchasing()}};
}

// The row number of the line's second word, from 0 to max.
int Row(const ScriptRunner::Line& line, int max) {
  // Row is reached only after the first word matched an action, so args[0] exists for the message.
  if (line.args.size() != 2) {
    throw ScriptRunner::Error("shop " + line.args[0] + " takes one number");
  }
  return ScriptRunner::Whole(line.args[1], "shop row number", max);
}

// Results other than these two pass in silence. Reading args[1] is sound because Row, called while
// the result was computed, has already required two words.
void Expect(const ScriptRunner::Line& line, E_RESULT result) {
  if (result == E_RESULT::NotEnough) {
    throw ScriptRunner::Error("shop " + line.args[0] + ": the price is not paid");
  }
  if (result == E_RESULT::Refused) {
    throw ScriptRunner::Error("shop " + line.args[0] + " " + line.args[1] + " is refused");
  }
}

void AtStore(const ScriptRunner::Line& line, bool started) {
  if (!started) {
    throw ScriptRunner::Error("shop " + line.args[0] + ": a purchase is under way at the store");
  }
}

void Shop(const ScriptRunner::Line& line, std::ostream& out) {
  PShopManager& shop = PShopManager::Inst();
  const std::string what = line.args.empty() ? "" : line.args[0];
  const int last = PShopManager::kRowCount - 1;
  if (what == "list" && line.args.size() == 1) {
    out << ShopJson().dump() << std::endl;
  } else if (what == "booster") {
    // Row throws for a number above the last row, so the index stays within the table.
    Expect(line, shop.BuyBooster(PShopManager::BoosterRows()[Row(line, last)]));
  } else if (what == "first") {
    Expect(line, shop.BuyFirstItem(PShopManager::FirstRows()[Row(line, last)]));
  } else if (what == "package") {
    // Scripts count packages from 1 while BuyPackage counts from 0: package 1 is passed as 0.
    Expect(line, shop.BuyPackage(Row(line, PShopManager::kPackageCount) - 1));
  } else if (what == "vip") {
    Expect(line, shop.BuyBooster(shop.listVip[Row(line, last)]));
  } else if (what == "addday") {
    Expect(line, shop.AddVipDay(Row(line, last)));
  } else if (what == "store") {
    // Here the number is passed on unshifted, unlike for package above.
    AtStore(line, shop.BuyPackageIap(Row(line, PShopManager::kPackageCount)));
  } else if (what == "berrypack") {
    // The number is an amount of berries and not a row, so only the range of int limits it.
    AtStore(line, shop.BuyBerryPack(Row(line, std::numeric_limits<int>::max())));
  } else {
    throw ScriptRunner::Error(
        "shop takes list, booster N, first N, package N, vip N, addday N, store N or "
        "berrypack C");
  }
}

void Purchase(const ScriptRunner::Line& line, platform::ScriptedPurchases& store) {
  // A missing or surplus word leaves this empty, which matches no branch and ends in the usage
  // error.
  const std::string what = line.args.size() == 1 ? line.args[0] : "";
  if (what == "complete") {
    store.SetNextResult(platform::PurchaseResult::Completed);
  } else if (what == "cancel") {
    store.SetNextResult(platform::PurchaseResult::Cancelled);
  } else if (what == "fail") {
    store.SetNextResult(platform::PurchaseResult::Failed);
  } else if (what == "again") {
    if (!store.DeliverAgain()) {
      throw ScriptRunner::Error("purchase again: nothing was bought at the store yet");
    }
  } else {
    throw ScriptRunner::Error("purchase takes complete, cancel, fail or again");
  }
}

}  // namespace

void AddShopCommands(ScriptRunner& runner, platform::Engine& engine, std::ostream& out) {
  runner.AddCommand("shop", "list|booster N|first N|package N|vip N|addday N|store N|berrypack C",
                    [&out](const ScriptRunner::Line& line) { Shop(line, out); });
  runner.AddCommand("purchase", "complete|cancel|fail|again",
                    [&engine](const ScriptRunner::Line& line) {
                      Purchase(line, engine.services().scriptedPurchases());
                    });
}
