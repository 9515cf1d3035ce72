#pragma once

#include <string>

#include "data/PBooster.h"
#include "data/PItemManager.h"
#include "framework/PUIPopup.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

class PUIItemSlot;

// The offer of a booster pack for berries, opened by a booster slot with none left: the pack's
// size, the booster's description and its price. Without the berries it buys nothing and shows
// how many are missing.
class PUIPopupBossterPurchase : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClickClose";
  static constexpr const char* kIconPathPrefix = "Prefabs/Booster/";

  PUIPopupBossterPurchase();

  // Set by the template.
  platform::Ref<platform::Label> uiLabelQty;
  platform::Ref<platform::Label> uiLabelDesc;
  platform::Ref<platform::Label> uiLabelPrice;
  platform::Ref<platform::GameObject> tmParent;

  platform::Ref<PUIItemSlot> uiItemSlot;  // the slot that opened it
  PItemManager::E_TYPE m_eType = PItemManager::Total;
  platform::Ref<platform::GameObject> m_goIcon;
  const PBooster* m_data = nullptr;

  PItemManager::E_TYPE type() const { return m_eType; }
  void type(PItemManager::E_TYPE eType);
  void OnClickBuy();
  void OnClickClose() { Hide(); }

  // The booster row's description in the current language (English for the languages the table
  // has no column of).
  static std::string Description(const PBooster& row);
  // The pack size as the popup shows it.
  static std::string Quantity(int nCount) { return "x" + std::to_string(nCount); }
};
