#pragma once

#include <string>
#include <vector>

#include "framework/PUIPopup.h"
#include "meta/PGameEvent.h"
#include "meta/ui/RewardList.h"
#include "platform/Object.h"
#include "worldmap/PEventRewardPopup.h"

// A popup that shows an event's rewards in its reward slots: the event details and the reward
// popups. Rewards beyond the slots are not shown.
class PUIPopupEventRewards : public PUIPopup, public PEventRewardPopup {
 public:
  using PUIPopup::PUIPopup;

  std::vector<EventReward> Rewards;
  std::vector<platform::Ref<RewardList>> Rewardlist;

  // Lays the rewards out in the slots, in order.
  void ListChange();
  // Holds the rewards and lays them out.
  void OfferRewards(const std::vector<EventReward>& rewards) override;

 protected:
  // Posts a mail of the source for every reward that is one.
  void MailRewards(int mailSource, const std::vector<EventReward>& rewards) const;
};
