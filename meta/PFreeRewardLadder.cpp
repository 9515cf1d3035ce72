/*
 * Works out how long the next free reward must wait and pays it out when its video was watched.
 * The profile holds the state: the count of steps taken, the day of the last claim and its second
 * of the day. Claim writes all three and Remaining reads them back, so both must agree on their
 * meaning.
 */
#include "meta/PFreeRewardLadder.h"

#include <cstdio>
#include <sstream>
#include <string_view>

#include "data/PUserManager.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/RandomSource.h"

namespace {

constexpr std::uint32_t kMaskSeed = 109;
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

platform::DateTime Now() {
  return platform::Engine::Current().clock().Now();
}

int SecondsOfDay(platform::DateTime time) {
  return time.hour() * 3600 + time.minute() * 60 + time.second();
}

// "Thursday, 01 January 2026".
std::optional<platform::DateTime> ParseLongDate(const std::string& text) {
  // The weekday before the comma is dropped unchecked: "Thursday, 01 January 2026" leaves "01
  // January 2026", read as day, month name and year.
  const std::size_t comma = text.find(", ");
  if (comma == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream in(text.substr(comma + 2));
  int day = 0;
  std::string month;
  int year = 0;
  // Reading the year must reach the end of the text, so anything after it, even a space, makes the
  // text unreadable.
  if (!(in >> day >> month >> year) || !in.eof()) {
    return std::nullopt;
  }
  for (std::size_t m = 0; m < kMonths.size(); ++m) {
    if (kMonths[m] == month && day >= 1 && day <= 31) {
      return platform::DateTime::FromFields(year, static_cast<int>(m) + 1, day);
    }
  }
  return std::nullopt;
}

}  // namespace

platform::ScopedGameRandom PFreeRewardLadder::Masking() {
  // Static, so the mask draws go on from call to call, and one source serves all ladders.
  static platform::RandomSource maskRandom(kMaskSeed);
  return platform::ScopedGameRandom(maskRandom);
}

int PFreeRewardLadder::Taken() {
  const auto masking = Masking();
  return PUserManager::Inst().FreeRewardGetNum();
}

int PFreeRewardLadder::NextStep() {
  const int taken = Taken();
  // A finished ladder keeps its stored count of 10 until the next claim; here it is only read as
  // step 0, which keeps the table index in range.
  return taken < kSteps ? taken : 0;
}

std::optional<platform::DateTime> PFreeRewardLadder::ParseDay(const std::string& text) {
  if (text.empty()) {
    return std::nullopt;
  }
  // The time is dropped because Remaining compares this day with today's date.
  if (auto stamp = platform::DateTime::ParseStamp(text)) {
    return stamp->date();
  }
  if (auto day = ParseLongDate(text)) {
    return day;
  }
  platform::DebugLog::Info("PFreeRewardLadder: unreadable claim day '" + text + "'");
  return platform::DateTime();
}

std::string PFreeRewardLadder::DayText(platform::DateTime day) {
  // No zero padding: 5 January 2026 becomes "1/5/2026 12:00:00 AM".
  return std::to_string(day.month()) + "/" + std::to_string(day.day()) + "/" +
         std::to_string(day.year()) + " 12:00:00 AM";
}

std::optional<int> PFreeRewardLadder::Remaining() {
  const auto masking = Masking();
  PUserManager& profile = PUserManager::Inst();
  const platform::DateTime now = Now();
  // Meaningful within one date only. A claim at 23:59:00 (86340) looked at 00:01:00 the next day
  // (60) gives -86280, which the date test below makes irrelevant.
  const int elapsed = SecondsOfDay(now) - profile.RewardDelay();
  const int delay = PConfig::FREE_REWARD_DELAY[static_cast<std::size_t>(NextStep())];
  if (auto day = ParseDay(profile.RewardDay())) {
    m_rewardDay = *day;
  }
  // The comparison is strict: when exactly the delay has passed the result is 0 seconds, and none
  // follows a second later.
  if (now.date() > m_rewardDay || delay < elapsed) {
    return std::nullopt;
  }
  return delay - elapsed;
}

std::string PFreeRewardLadder::TimeText(int seconds) {
  char text[16];
  // Minutes are not folded into hours: 3725 seconds give "62:05".
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

PFreeRewardLadder::Prize PFreeRewardLadder::Claim(int rewardQty) {
  const auto masking = Masking();
  PUserManager& profile = PUserManager::Inst();
  // The restart must come before the prize lookup, as 10 is past the table's last index. A count
  // of 10 becomes 0, pays the first prize and is then stored as 1.
  if (profile.FreeRewardGetNum() >= kSteps) {
    profile.FreeRewardGetNum(0);
  }
  const Prize prize = kPrizes[static_cast<std::size_t>(profile.FreeRewardGetNum())];
  // Raised before the next Remaining call, so the wait after a claim is the delay of the step that
  // follows, not of the one just paid.
  profile.FreeRewardGetNum(profile.FreeRewardGetNum() + 1);
  const platform::DateTime now = Now();
  profile.RewardDay(DayText(now.date()));
  profile.RewardDelay(SecondsOfDay(now));
  profile.Save(false);
  PMailBoxManager::Inst().Add(PMailBoxManager::E_FREEREWARD, prize.item, prize.amount, rewardQty);
  return prize;
}

void PFreeRewardLadder::Offer(const platform::Object& owner, std::function<void(Prize)> onClaimed) {
  RewardAdsManager::Inst().ShowRewardedAd(
      owner, [onClaimed = std::move(onClaimed)](bool error, int rewardQty) {
        // Leaves before Claim, so the count and the stamp of the last claim stay as they were.
        if (error) {
          return;
        }
        const Prize prize = Claim(rewardQty);
        if (onClaimed) {
          onClaimed(prize);
        }
      });
}
