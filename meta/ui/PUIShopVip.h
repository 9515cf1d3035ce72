#pragma once

#include <string>

#include "meta/PVipItem.h"
#include "meta/PVipStatus.h"
#include "meta/ui/PUIShopTab.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/Object.h"

// The VIP tab: the rows that a package opened, each with its cheap booster for berries (after the
// purchase question) and "Add Day" for clovers; while no row is open, the note that a package
// opens them.
class PUIShopVip : public PUIShopTab {
 public:
  static std::string RowPath(const std::string& name) {
    return "VIP Goods/Scroll View/Grid/" + name;
  }

  platform::Ref<platform::GameObject> tmNotVip;
  platform::Ref<platform::GameObject> tmVip;
  platform::Ref<platform::Grid> gridVip;

  void Init();
  void SetClickTrigger(const PVipItem& item, const PVipStatus& status);
  void SetVipInfo(const PVipItem& item, const PVipStatus& status);
  void HideVipInfo(const PVipItem& item, const PVipStatus& status);
  void OnBerry(const PVipItem& item, const PVipStatus& status);
  void OnClover(const PVipItem& item, const PVipStatus& status);

 protected:
  void Start() override;
  void OnEnable() override;
};
