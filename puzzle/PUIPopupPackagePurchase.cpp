/*
 * Sells one of two fixed booster bundles for berries. Init stores the package number and the price
 * and dresses the popup for them; the purchase message then looks the package up by that number
 * and compares the player's balance with the stored price. It either takes the berries and books
 * the boosters, or hands over to the shortfall notice. Init has to run before a purchase: until
 * then the number is 0, which matches no package.
 */
#include "puzzle/PUIPopupPackagePurchase.h"

#include <string>

#include "data/PUserManager.h"
#include "framework/GText.h"
#include "platform/DebugLog.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"

namespace {

using E_TYPE = PItemManager::E_TYPE;

constexpr std::array<PUIPopupPackagePurchase::Package, 2> kPackages = {{
    {30, {{{E_TYPE::PetDelete, 2}, {E_TYPE::ChangePos, 2}, {E_TYPE::Bomb, 4}, {E_TYPE::Total, 0}}}},
    {54, {{{E_TYPE::ChangePos, 3}, {E_TYPE::Bomb, 3}, {E_TYPE::Unicorn, 3}, {E_TYPE::Cross, 3}}}},
}};

// By booster type, PetDelete to Unicorn.
constexpr std::array<std::string_view, 6> kItemNameKeys = {"Booster_PetDelete", "Booster_ChangePos",
                                                           "Booster_MoveInc",   "Booster_Cross",
                                                           "Booster_Bomb",      "Booster_Unicorn"};

}  // namespace

std::string_view PUIPopupPackagePurchase::ItemNameKey(PItemManager::E_TYPE eType) {
  const auto index = static_cast<std::size_t>(eType);
  // The enum's value is the index, so the keys must stay in the enum's order.
  return index < kItemNameKeys.size() ? kItemNameKeys[index] : std::string_view{};
}

const PUIPopupPackagePurchase::Package* PUIPopupPackagePurchase::Find(int nPackageNo) {
  // Numbers start at 1: package 2 reads entry 1 of the table, while 0 and 3 give null.
  return nPackageNo >= 1 && nPackageNo <= static_cast<int>(kPackages.size())
             ? &kPackages[static_cast<std::size_t>(nPackageNo - 1)]
             : nullptr;
}

PUIPopupPackagePurchase::PUIPopupPackagePurchase() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnPurchase", [this] { OnPurchase(); });
}

void PUIPopupPackagePurchase::Init(int nPackageNo, int nBerry) {
  packageNo = nPackageNo;
  berry = nBerry;
  if (lbBerry) {
    lbBerry->SetText(GText::Format("x{0}", {std::to_string(nBerry)}));
  }
  // Any other number leaves both pictures as they were.
  if ((nPackageNo == 1 || nPackageNo == 2) && goPack1 && goPack2) {
    goPack1->SetActive(nPackageNo == 1);
    goPack2->SetActive(nPackageNo == 2);
  }
}

void PUIPopupPackagePurchase::OnPurchase() {
  const Package* package = Find(packageNo);
  if (package == nullptr) {
    platform::DebugLog::Error("PUIPopupPackagePurchase: no package " + std::to_string(packageNo));
    return;
  }
  PUserManager& user = PUserManager::Inst();
  PUIManager& ui = PUIManager::Inst();
  if (user.Berry() < berry) {
    // With 20 berries against a price of 30 the notice gets 20 and -10.
    PUIPopupNotEnoughBerryForShop::Open(user.Berry(), user.Berry() - berry);
    return;
  }
  user.Berry(user.Berry() - berry);
  for (const auto& [eType, nCount] : package->items) {
    // Skips the filler entry that pads package 1 to four.
    if (nCount > 0) {
      PItemManager::Inst().Add(eType, nCount);
    }
  }
  if (PUIPopup* confirm = ui.uiPopupConfirmItemPurchase()) {
    confirm->Show();
  }
  Hide();
}
