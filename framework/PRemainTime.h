#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

// A countdown to an expiry moment on the device's local clock (the running engine's), stored as
// the expiry's DayStamp "yyyy-MM-dd HH:mm:ss". Until Reset, ResetDay or Attach sets it, the expiry
// is the zero date, long past.
class PRemainTime {
 public:
  // expiry = now, plus each amount that is above 0.
  void Reset(int hours, int minutes, int seconds);
  void ResetDay(int days);
  // Adds each amount that is above 0 to the expiry.
  void AddTime(int hours, int minutes, int seconds);
  // Sets the expiry from a DayStamp (or a month-first culture stamp written by older builds).
  // False, with the expiry unchanged, for an empty text or one that is no date-time.
  bool Attach(std::string_view dayStamp);
  std::string ToString() const { return expiredTime.ToInvariantString(); }

  // Whole seconds left, rounded down, except that a last fraction of a second counts as 1; 0 once
  // the expiry has passed.
  int GetRemainSeconds() const;
  bool IsExpired() const { return GetRemainSeconds() == 0; }
  // Whole seconds since the expiry, negative before it.
  int GetPastSeconds() const;
  // Whole days left, in decimal.
  std::string ToDayString() const;
  // The chosen parts of the time left (hours of the day, minutes, seconds), two digits each; ":"
  // between hours and minutes and between minutes and seconds when both are chosen.
  std::string ToFormatString(bool hours, bool minutes, bool seconds) const;

  platform::DateTime expiredTime;

 private:
  static platform::DateTime Now();
  std::chrono::milliseconds Left() const;
};
