/*
 * Switches the berry goods by network state and runs the tab's view of the free-reward ladder.
 * FixedUpdate polls the ladder while m_checking is set; TimeCheck clears the flag once the wait is
 * over, and a claimed prize sets it again. The icons are refreshed at each enabling and after each
 * claim.
 */
#include "meta/ui/PUIShopBerry.h"

#include "platform/DebugLog.h"
#include "meta/ui/PUIPopupCurrencyShop.h"
#include "platform/Engine.h"
#include "worldmap/PHudFreeReward.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) {
    object->SetActive(active);
  }
}

}  // namespace

void PBerryGoods::CheckOnline(const platform::Ref<platform::GameObject>& goodsList,
                              const platform::Ref<platform::GameObject>& needConnection) {
  const bool online = platform::Engine::Current().services().reachability().IsReachable();
  SetActive(goodsList, online);
  SetActive(needConnection, !online);
}

void PBerryGoods::BuyPack(PUIBase& view, int count) {
  (void)view;
  platform::DebugLog::Info("berry pack " + std::to_string(count) + ": the store is not joined yet");
}

void PUIShopBerry::Start() {
  CheckOnline();
}

void PUIShopBerry::OnEnable() {
  ShowIcons();
}

void PUIShopBerry::ShowIcons() {
  // Only the icon whose index equals the next step is active; a step outside the list leaves them
  // all hidden.
  const int next = PFreeRewardLadder::NextStep();
  for (std::size_t i = 0; i < RewardList.size(); ++i) {
    SetActive(RewardList[i], static_cast<int>(i) == next);
  }
}

void PUIShopBerry::FixedUpdate() {
  if (m_checking) {
    TimeCheck();
  }
}

void PUIShopBerry::TimeCheck() {
  const std::optional<int> remaining = m_ladder.Remaining();
  if (remaining) {
    // The objects are switched only when the countdown is not showing yet, while its text is
    // renewed on every check.
    if (CoolTime && !CoolTime->activeSelf()) {
      SetActive(GetReward, false);
      SetActive(CoolTime, true);
    }
    if (CoolTimePop) {
      CoolTimePop->SetText(PFreeRewardLadder::TimeText(*remaining));
    }
    return;
  }
  if (GetReward && !GetReward->activeSelf()) {
    SetActive(GetReward, true);
    SetActive(CoolTime, false);
  }
  // Nothing is left to count down, so polling rests until the next prize is claimed.
  m_checking = false;
}

void PUIShopBerry::OnFree() {
  // The video can outlast this tab, so the callback holds a Ref and drops the prize's view update
  // when the tab is gone.
  PFreeRewardLadder::Offer(
      *this, [target = platform::Ref<PUIShopBerry>(*this)](PFreeRewardLadder::Prize prize) {
        if (target) {
          target->OnAdsRewardCompleteCB(prize);
        }
      });
}

void PUIShopBerry::OnAdsRewardCompleteCB(PFreeRewardLadder::Prize prize) {
  RewardItem = prize.item;
  ItemQty = prize.amount;
  ShowIcons();
  m_checking = true;
  if (PHudFreeReward* hud = PHudFreeReward::Find()) {
    hud->Restart();
  }
  if (PUIPopup* check = PWorldMapUIManager::Inst().uiPopupCheckMailBox()) {
    check->Show();
  }
}
