/*
 * Builds the month's events and writes them into the event manager. Anchor picks the first day of
 * the month, from the setting or the given time, and the window texts and the edition text both
 * derive from it. Dates are handed over as texts; the manager parses them in its SetUp, which
 * therefore has to run after Fill.
 */
#include "meta/PGameEventCalendar.h"

#include <cstdio>
#include <string>

#include "framework/GameSettings.h"
#include "meta/PGameEventManager.h"
#include "platform/DebugLog.h"

namespace {

constexpr int kLevelClearCount = 10;
constexpr int kFlowerCount = 10;
constexpr int kSeedDays[PGameEventManager::kSeedDayCount] = {6, 7, 20};

// Year and month as six digits: December 2026 gives "202612".
std::string EditionOf(platform::DateTime anchor) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d%02d", anchor.year(), anchor.month());
  return buffer;
}

EventList Event(EType type, int clearCount, std::vector<EventReward> rewards,
                const std::string& start, const std::string& end) {
  EventList entry;
  entry.Type = type;
  entry.ClearCount = clearCount;
  entry.reward = std::move(rewards);
  entry.StartDate = start;
  entry.EndDate = end;
  return entry;
}

}  // namespace

platform::DateTime PGameEventCalendar::Anchor(platform::DateTime now) {
  const std::string setting = GameSettings().Text("event_calendar");
  std::optional<platform::DateTime> date = PEventDate::Parse(setting);
  // An empty setting is a normal case and falls back to the given time without a debug line.
  if (!date && !setting.empty()) {
    platform::DebugLog::Warning("event_calendar \"" + setting +
                                "\" is not MM-dd-yyyy: the events run in the current month");
  }
  const platform::DateTime day = date.value_or(now);
  return platform::DateTime::FromFields(day.year(), day.month(), 1);
}

PGameEventCalendar::Window PGameEventCalendar::MonthWindow(platform::DateTime now) {
  const platform::DateTime anchor = Anchor(now);
  // December needs the year step: 12 % 12 + 1 is month 1 of the next year, while March gives 3 %
  // 12 + 1 = 4. One second before that first day is the window's end, such as "12-31-2026
  // 23:59:59".
  const platform::DateTime next = platform::DateTime::FromFields(
      anchor.month() == 12 ? anchor.year() + 1 : anchor.year(), anchor.month() % 12 + 1, 1);
  return {PEventDate::Text(anchor), PEventDate::Text(next.AddSeconds(-1))};
}

void PGameEventCalendar::Fill(PGameEventManager& manager, platform::DateTime now) {
  const auto [start, end] = MonthWindow(now);
  manager.EventCount = EditionOf(Anchor(now));
  manager.EL = {
      Event(EType::LevelClear, kLevelClearCount,
            {{RewardType::Item_Clover, 20}, {RewardType::Booster0, 1}}, start, end),
      Event(EType::GetFlower, kFlowerCount,
            {{RewardType::Item_Heart, 3}, {RewardType::Item_StarwBerry, 5}}, start, end),
  };
  manager.HeratEvent.StartDate = start;
  manager.HeratEvent.EndDate = end;
  // Replaces the list instead of adding to it, because the manager accepts exactly three seed days
  // and then appends the weekly repeats to the same list.
  manager.HeratEvent.TargetDays.assign(std::begin(kSeedDays), std::end(kSeedDays));
  // One name per stage; a larger kStrawberryStageCount needs more names here.
  const char* const kStageNames[] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < PGameEventManager::kStrawberryStageCount; ++i) {
    // The berries rise with the stage, from 3 for "Strawberry-A" to 7 for "Strawberry-E".
    manager.StrawberryClearList[static_cast<std::size_t>(i)] = {
        std::string("Strawberry-") + kStageNames[i],
        {{RewardType::Item_StarwBerry, 3 + i}, {RewardType::Booster1, 1}}};
  }
}
