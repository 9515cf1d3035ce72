#pragma once

#include <vector>

#include "meta/PGameEvent.h"

// A popup that pays an event's rewards: the map's event check hands it the rewards it offers, and
// the popup lays them out in its slots.
class PEventRewardPopup {
 public:
  virtual ~PEventRewardPopup() = default;
  virtual void OfferRewards(const std::vector<EventReward>& rewards) = 0;
};
