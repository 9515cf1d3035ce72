#pragma once

#include <string>
#include <vector>

#include "meta/PBoosterItem.h"
#include "meta/ui/PUIShopTab.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The first-purchase tab: every booster once at half price, bought at once. A row bought is
// hidden for good; once all are bought the tab shows "Purchase All" instead.
class PUIShopFirst : public PUIShopTab {
 public:
  static constexpr const char* kGoods = "First Purchase Goods";
  static constexpr const char* kPurchaseAll = "Purchase All";
  static constexpr const char* kGrid = "First Purchase Goods/Scroll View/Grid";
  static std::string RowPath(const std::string& name) { return std::string(kGrid) + "/" + name; }

  void Init();
  void SetBoosterInfo(const std::string& name, int count, int berry);
  void SetClickTrigger(const PBoosterItem& item);
  void SetVisiable(const std::string& name, bool isShow);
  void CheckPurchaseAll();
  void OnBooster(const PBoosterItem& item);

 protected:
  void Start() override;

 private:
  std::vector<PBoosterItem> m_rows;
};
