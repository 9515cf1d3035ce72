/*
 * Fills the event popup's texts, title picture and reward slots, reading the rewards from
 * PGameEventManager's event list by index.
 */
#include "meta/ui/PUIPopupEventDetails.h"

#include "meta/PGameEventManager.h"
#include "platform/DebugLog.h"

void PUIPopupEventDetails::OnEnable() {
  PUIPopupEventRewards::OnEnable();
  ListChange();
}

void PUIPopupEventDetails::SetEventDesc(const std::string& Desc, const std::string& Period) {
  if (EventDesc) {
    EventDesc->SetKey(Desc);
  }
  if (EventPeriod) {
    EventPeriod->SetKey(Period);
  }
}

void PUIPopupEventDetails::SetTitleImg(const std::string& eventName) {
  if (titleImg) {
    titleImg->spriteName = kTitlePath + eventName;
  }
}

void PUIPopupEventDetails::showItemList(int eventNum) {
  const std::vector<EventList>& events = PGameEventManager::Inst().EL;
  // The negative test is needed, as the cast to an unsigned index below would turn -1 into a huge
  // number.
  if (eventNum < 0 || eventNum >= static_cast<int>(events.size())) {
    platform::DebugLog::Warning("event details: no event " + std::to_string(eventNum));
    // Locks the slots but leaves Rewards as it was.
    NoRewardList();
    return;
  }
  Rewards = events[static_cast<std::size_t>(eventNum)].reward;
  ListChange();
}

void PUIPopupEventDetails::NoRewardList() {
  for (const platform::Ref<RewardList>& slot : Rewardlist) {
    if (slot) {
      slot->Lock();
    }
  }
}
