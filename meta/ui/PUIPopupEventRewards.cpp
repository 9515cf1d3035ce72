/*
 * Copies an event's rewards into the slots on screen, and turns those that have an item type into
 * mails.
 */
#include "meta/ui/PUIPopupEventRewards.h"

#include <algorithm>
#include <optional>

#include "meta/PMailBoxManager.h"

void PUIPopupEventRewards::ListChange() {
  // The shorter list sets the limit: 5 rewards in 3 slots show the first 3, while 2 rewards fill
  // two slots and leave the third as it was.
  const std::size_t shown = std::min(Rewards.size(), Rewardlist.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (RewardList* slot = Rewardlist[i].get()) {
      slot->Show(static_cast<int>(Rewards[i].rewardtype), Rewards[i].rewardCount);
    }
  }
}

void PUIPopupEventRewards::OfferRewards(const std::vector<EventReward>& rewards) {
  Rewards = rewards;
  ListChange();
}

void PUIPopupEventRewards::MailRewards(int mailSource,
                                       const std::vector<EventReward>& rewards) const {
  PMailBoxManager& mailBox = PMailBoxManager::Inst();
  for (const EventReward& reward : rewards) {
    // ItemType gives no value for a reward that is no mailable item, and such a reward is skipped.
    if (const std::optional<int> item = RewardList::ItemType(static_cast<int>(reward.rewardtype))) {
      mailBox.Add(mailSource, *item, reward.rewardCount, 0);
    }
  }
  mailBox.Save(false);
}
