#pragma once

#include "meta/ui/PUIPopupRewardEvent.h"

// The flower event's reward popup: its rewards are mailed as flower rewards.
class PUIPopupRewardGetFlower : public PUIPopupRewardEvent {
 public:
  PUIPopupRewardGetFlower() : PUIPopupRewardEvent(EType::GetFlower) {}
};
