#pragma once

#include "framework/PUIPopup.h"
#include "meta/ui/PUIShopBerry.h"
#include "platform/GameObject.h"

// The berry shop: one berry by mail for a watched video, and the berry packs of the store while the
// network is reachable (else a notice in their place).
class PUIPopupStrawberryShop : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupStrawberryShop();

  platform::Ref<platform::GameObject> goodsList;
  platform::Ref<platform::GameObject> needConnecttion;

  void CheckOnline() { PBerryGoods::CheckOnline(goodsList, needConnecttion); }
  void BuyPack(int count) { PBerryGoods::BuyPack(*this, count); }
  // Plays a video for a berry.
  void OnFree();
  void OnAdsRewardCompleteCB(bool error, int nRewardQnt);
  void OnClose() { Hide(); }

 protected:
  void OnEnable() override;
};
