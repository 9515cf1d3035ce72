#pragma once

#include <string>

#include "platform/DateTime.h"

class PGameEventManager;

// The events the game ships, as the start-up scene sets them: one edition per calendar month,
// the month of the setting "event_calendar" (a date, MM-dd-yyyy) or, when it is empty or no date,
// the month of the device clock, so that a player on any date meets live events. The level-clear
// and flower events and the infinite hearts run from the first of that month to its end; the five
// strawberry stages are "Strawberry-A" to "Strawberry-E".
class PGameEventCalendar {
 public:
  // The edition's month as date texts: its first second and its last.
  struct Window {
    std::string start;
    std::string end;
  };
  static Window MonthWindow(platform::DateTime now);
  static void Fill(PGameEventManager& manager, platform::DateTime now);
  // The first day of the edition's month.
  static platform::DateTime Anchor(platform::DateTime now);
};
