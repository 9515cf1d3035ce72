#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "data/PConfig.h"
#include "data/PItemManager.h"
#include "platform/DateTime.h"
#include "platform/GameRandom.h"

namespace platform {
class Object;
}

// The free-reward ladder: ten fixed prizes, one per rewarded video watched, with a wait after each
// claim that grows with the steps taken. The wait counts from the time of day of the last claim; a
// later calendar date than the last claim's makes the next step ready at once. After the tenth
// step the next claim starts the ladder again at its first prize. Every claim is mailed to the
// mail box and saved at once.
//
// Each view (the map's button, the berry tab) keeps a ladder of its own: it remembers the last
// claim day it read, so a stored day that is missing leaves the one read before.
class PFreeRewardLadder {
 public:
  struct Prize {
    int item;
    int amount;
  };
  static constexpr int kSteps = static_cast<int>(PConfig::FREE_REWARD_DELAY.size());
  static constexpr std::array<Prize, kSteps> kPrizes = {{
      {PItemManager::Clover, 5},
      {PItemManager::Cross, 1},
      {PItemManager::Berry, 1},
      {PItemManager::MoveInc, 1},
      {PItemManager::Bomb, 1},
      {PItemManager::Clover, 10},
      {PItemManager::Clover, 30},
      {PItemManager::Berry, 3},
      {PItemManager::Unicorn, 1},
      {PItemManager::Berry, 5},
  }};

  // Steps taken in the current cycle, 0 to 10.
  static int Taken();
  // The step whose prize comes next: the steps taken, after the tenth the first again.
  static int NextStep();
  // Whole seconds left before the next step is ready; none when it is ready.
  std::optional<int> Remaining();
  // "mm:ss" of a wait.
  static std::string TimeText(int seconds);

  // Pays the next step for a watched video: moves the ladder up, stamps the claim's day and time,
  // saves the profile and mails the prize, its level the video's reward quantity.
  static Prize Claim(int rewardQty);
  // Asks for a rewarded video; a watched one claims the next step and then tells onClaimed. A
  // skipped or failed video changes nothing; with no video ready nothing happens.
  static void Offer(const platform::Object& owner, std::function<void(Prize)> onClaimed);

  // For its lifetime the protected values of the ladder are masked with draws of its own: the
  // views poll the ladder on every step, and that must never shift the play's draws.
  [[nodiscard]] static platform::ScopedGameRandom Masking();

  // The day a stored claim day names: the date-time text of the claim's midnight or the long date
  // text the profile starts with; none for an empty text. A text of neither form (debug line) is
  // the earliest day, so the next step is ready.
  static std::optional<platform::DateTime> ParseDay(const std::string& text);
  // The stored form of a claim day: its midnight as the device culture's date-time text.
  static std::string DayText(platform::DateTime day);

 private:
  platform::DateTime m_rewardDay;  // the last claim day read; at first the earliest day
};
