#pragma once

#include <array>
#include <string>
#include <vector>

#include "meta/PEventDate.h"
#include "meta/PRecordText.h"

// The records of the dated events, as the start-up scene sets them.

// The kind of a dated event.
enum class EType : int { None = 0, LevelClear = 1, GetFlower = 2 };

// The kind of an event reward.
enum class RewardType : int {
  None = 0,
  Booster0 = 1,
  Booster1 = 2,
  Booster2 = 3,
  Booster3 = 4,
  Booster4 = 5,
  Booster5 = 6,
  Item_Clover = 7,
  Item_Heart = 8,
  Item_StarwBerry = 9,
};

// The state of a strawberry event stage.
enum class StrawberryClearState : int { NotCleared = 0, Cleared = 1, Rewarded = 2 };

inline constexpr std::array<PRecordText::Member, 3> kETypeMembers = {{
    {"None", static_cast<int>(EType::None)},
    {"LevelClear", static_cast<int>(EType::LevelClear)},
    {"GetFlower", static_cast<int>(EType::GetFlower)},
}};
inline constexpr std::array<PRecordText::Member, 3> kStrawberryStateMembers = {{
    {"NotCleared", static_cast<int>(StrawberryClearState::NotCleared)},
    {"Cleared", static_cast<int>(StrawberryClearState::Cleared)},
    {"Rewarded", static_cast<int>(StrawberryClearState::Rewarded)},
}};

struct EventReward {
  RewardType rewardtype = RewardType::None;
  int rewardCount = 0;
};

// A level-clear or flower event: its reward is due when its counter reaches ClearCount.
struct EventList {
  EType Type = EType::None;
  std::string StartDate = "01-01-2017";
  std::string EndDate = "01-31-2017";
  PEventWindow window;  // parsed from the two texts when the manager starts
  int ClearCount = 0;
  std::vector<EventReward> reward = std::vector<EventReward>(4);
};

// The infinite-heart days: three seed days of the month, each repeated weekly up to the end date.
struct InfinityHeart {
  std::string StartDate = "01-01-2017";
  std::string EndDate = "01-31-2017";
  PEventWindow window;
  bool OnHeart = false;
  std::vector<int> TargetDays;
};

// One strawberry event stage: its level is "Map/" + Name. Its state is kept by the manager.
struct StraweberryClear {
  std::string Name;
  std::vector<EventReward> Rewards;
};
