#pragma once

#include "meta/ui/PUIPopupRewardEvent.h"

// The level-clear event's reward popup: its rewards are mailed as level-clear rewards.
class PUIPopupRewardLevelClear : public PUIPopupRewardEvent {
 public:
  PUIPopupRewardLevelClear() : PUIPopupRewardEvent(EType::LevelClear) {}
};
