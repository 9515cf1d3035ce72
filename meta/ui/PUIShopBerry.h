#pragma once

#include <array>
#include <vector>

#include "framework/PUIBase.h"
#include "meta/PFreeRewardLadder.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

class PUIBase;

// What both berry views sell: berry packs at the device's store, which needs the network. Without
// it the views show a notice in place of the goods.
namespace PBerryGoods {

// The packs on sale, by their number of berries.
constexpr std::array<int, 4> kPacks = {20, 50, 110, 240};

// Shows the goods when the network is reachable in any way, else the notice.
void CheckOnline(const platform::Ref<platform::GameObject>& goodsList,
                 const platform::Ref<platform::GameObject>& needConnection);
// Buys the pack at the store; once the purchase is granted, the view shows the purchase-done
// notice if it still lives.
void BuyPack(PUIBase& view, int count);

}  // namespace PBerryGoods

// The berry tab of the item shop: the berry packs, and the free-reward ladder with its next prize,
// its countdown and, when ready, the button that plays a video for the prize. A prize claimed here
// goes to the mail box; the map's free-reward button then waits again as well.
class PUIShopBerry : public PUIBase {
 public:
  platform::Ref<platform::GameObject> goodsList;
  platform::Ref<platform::GameObject> needConnecttion;
  // The ladder's view.
  platform::Ref<platform::GameObject> GetReward;
  platform::Ref<platform::GameObject> CoolTime;
  std::vector<platform::Ref<platform::GameObject>> RewardList;
  platform::Ref<platform::Label> CoolTimePop;
  // The step claimed last through the tab.
  int RewardItem = 0;
  int ItemQty = 0;

  void CheckOnline() { PBerryGoods::CheckOnline(goodsList, needConnecttion); }
  void BuyPack(int count) { PBerryGoods::BuyPack(*this, count); }
  void TimeCheck();
  void OnFree();
  void OnAdsRewardCompleteCB(PFreeRewardLadder::Prize prize);

 protected:
  void Start() override;
  // Its sounds keep their own setting: the panel's showing step is not run.
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void ShowIcons();

  PFreeRewardLadder m_ladder;
  bool m_checking = true;
};
