/*
 * Picks at most one reward to offer per check and opens its popup. Strawberry stages come first,
 * and timed events are looked at only when no stage is waiting. The state lives in
 * PGameEventManager and is only read here, so repeating a check before the reward is recorded
 * finds the same one again.
 */
#include "worldmap/PCheckEvent.h"

#include "meta/PGameEventManager.h"
#include "worldmap/PEventRewardPopup.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;

// Indexed by stage number, so the order must follow the manager's StrawberryClearList.
constexpr E_POPUP kStrawberryRewards[PGameEventManager::kStrawberryStageCount] = {
    E_POPUP::RewardStrawberryLevel_A, E_POPUP::RewardStrawberryLevel_B,
    E_POPUP::RewardStrawberryLevel_C, E_POPUP::RewardStrawberryLevel_D,
    E_POPUP::RewardStrawberryLevel_E};

// Shows the reward popup with the rewards it pays, laid out in its slots.
PUIPopup* ShowPopup(E_POPUP popup, const std::vector<EventReward>& rewards) {
  PUIPopup* shown = PWorldMapUIManager::Inst().Popup(popup);
  if (shown == nullptr) {
    return nullptr;
  }
  shown->Show();
  // PEventRewardPopup is a separate interface, not a base of PUIPopup, so the cast looks across
  // the object. A popup that lacks it is still shown, just without rewards.
  if (auto* offer = dynamic_cast<PEventRewardPopup*>(shown)) {
    offer->OfferRewards(rewards);
  }
  return shown;
}

}  // namespace

void PCheckEvent::CheckEvent() {
  ShowHearts(PGameEventManager::Inst().HeratEvent.OnHeart);
  if (!OfferStrawberry()) {
    OfferEvent();
  }
}

void PCheckEvent::ShowHearts(bool onHeart) {
  if (InfinityHeartIcon) {
    InfinityHeartIcon->SetActive(onHeart);
  }
  if (HeartTime) {
    HeartTime->SetActive(!onHeart);
  }
  if (onHeart) {
    ShowCount();
  }
}

bool PCheckEvent::OfferStrawberry() {
  const PGameEventManager& events = PGameEventManager::Inst();
  for (int i = 0; i < PGameEventManager::kStrawberryStageCount; ++i) {
    if (events.IsClearStrawberry(i) == StrawberryClearState::Cleared) {
      RewardStrawBerryPopup = ShowPopup(
          kStrawberryRewards[i], events.StrawberryClearList[static_cast<std::size_t>(i)].Rewards);
      // Stops at the first match even if the popup could not be found, which also holds back the
      // timed events in this check.
      return true;
    }
  }
  return false;
}

bool PCheckEvent::OfferEvent() {
  const PGameEventManager& events = PGameEventManager::Inst();
  for (const EventList& entry : events.EL) {
    if (!PGameEventManager::IsLive(entry)) {
      continue;
    }
    // Runs for each live event reached, due or not, so the notice count is refreshed even when
    // nothing is offered.
    ShowCount();
    if (!events.IsRewardDue(entry)) {
      continue;
    }
    if (entry.Type == EType::GetFlower) {
      RewardGetFlowerPopup = ShowPopup(E_POPUP::RewardGetFlower, entry.reward);
    } else {
      RewardLevelClearPopup = ShowPopup(E_POPUP::RewardLevelClear, entry.reward);
    }
    return true;
  }
  return false;
}

void PCheckEvent::ShowCount() {
  if (GameNotice) {
    GameNotice->ShowCount();
  }
}
