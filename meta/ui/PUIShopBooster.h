#pragma once

#include <string>
#include <vector>

#include "meta/PBoosterItem.h"
#include "meta/ui/PUIShopTab.h"

// The booster tab: every booster singly for berries, after the purchase question.
class PUIShopBooster : public PUIShopTab {
 public:
  // The path of a row's object.
  static std::string RowPath(const std::string& name) { return "Scroll View/Grid/" + name; }

  void Init();
  void SetBoosterInfo(const std::string& name, int count, int berry);
  void SetClickTrigger(const PBoosterItem& item);
  void OnBooster(const PBoosterItem& item);

 protected:
  void Start() override;

 private:
  std::vector<PBoosterItem> m_rows;
};
