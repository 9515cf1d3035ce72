/*
 * Measures time against a stored expiry. Nothing ticks down: Left subtracts the current clock
 * reading from the expiry on every call, and the getters convert that signed span, so two calls in
 * a row can differ.
 */
#include "framework/PRemainTime.h"

#include <algorithm>
#include <climits>

#include "platform/DebugLog.h"
#include "platform/DeviceClock.h"
#include "platform/Engine.h"

namespace {

using std::chrono::milliseconds;

// Doubles, so that the products in Added cannot overflow int: 1,000,000 hours is 3.6 billion
// seconds.
constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerMinute = 60.0;

// Each amount is checked on its own: 1 hour, -5 minutes and 30 seconds add 3630 seconds.
platform::DateTime Added(platform::DateTime from, int hours, int minutes, int seconds) {
  if (hours > 0) {
    from = from.AddSeconds(hours * kSecondsPerHour);
  }
  if (minutes > 0) {
    from = from.AddSeconds(minutes * kSecondsPerMinute);
  }
  if (seconds > 0) {
    from = from.AddSeconds(seconds);
  }
  return from;
}

// Drops the fraction toward zero, then clamps before narrowing, since int seconds reach only about
// 68 years.
int ClampedSeconds(milliseconds span) {
  const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
}

// "{0:00}": at least two digits, a minus sign before them.
std::string TwoDigits(long long value) {
  const long long magnitude = value < 0 ? -value : value;
  return (value < 0 ? "-" : "") + std::string(magnitude < 10 ? "0" : "") +
         std::to_string(magnitude);
}

}  // namespace

platform::DateTime PRemainTime::Now() {
  return platform::Engine::HasCurrent() ? platform::Engine::Current().clock().Now()
                                        : platform::DeviceClock::Real().Now();
}

milliseconds PRemainTime::Left() const {
  return milliseconds(expiredTime.milliseconds() - Now().milliseconds());
}

void PRemainTime::Reset(int hours, int minutes, int seconds) {
  expiredTime = Added(Now(), hours, minutes, seconds);
}

// Unlike the amounts in Reset, days is passed on unchecked, negative values included.
void PRemainTime::ResetDay(int days) {
  expiredTime = Now().AddDays(days);
}

// Counts from the expiry, not from now: 5 minutes added to a countdown that ran out 10 minutes ago
// leave it expired.
void PRemainTime::AddTime(int hours, int minutes, int seconds) {
  expiredTime = Added(expiredTime, hours, minutes, seconds);
}

bool PRemainTime::Attach(std::string_view dayStamp) {
  if (dayStamp.empty()) {
    return false;
  }
  const std::optional<platform::DateTime> parsed = platform::DateTime::ParseStamp(dayStamp);
  if (!parsed) {
    platform::DebugLog::Warning("PRemainTime: '" + std::string(dayStamp) +
                                "' is no date-time; the expiry is kept");
    return false;
  }
  expiredTime = *parsed;
  return true;
}

int PRemainTime::GetRemainSeconds() const {
  const milliseconds left = Left();
  if (left <= milliseconds::zero()) {
    return 0;
  }
  // With 400 ms left this gives 1, which keeps IsExpired false until the expiry itself; 1900 ms
  // also gives 1.
  return left < std::chrono::seconds(1) ? 1 : ClampedSeconds(left);
}

int PRemainTime::GetPastSeconds() const {
  return ClampedSeconds(-Left());
}

std::string PRemainTime::ToDayString() const {
  return std::to_string(std::chrono::duration_cast<std::chrono::days>(Left()).count());
}

// Whole days are dropped: 1 day, 1 hour, 1 minute and 1 second left reads "01:01:01" with all
// parts chosen.
std::string PRemainTime::ToFormatString(bool hours, bool minutes, bool seconds) const {
  const long long left = Left().count();
  std::string text;
  if (hours) {
    text += TwoDigits(left / 3'600'000 % 24);
  }
  if (hours && minutes) {
    text.push_back(':');
  }
  if (minutes) {
    text += TwoDigits(left / 60'000 % 60);
  }
  if (minutes && seconds) {
    text.push_back(':');
  }
  if (seconds) {
    text += TwoDigits(left / 1000 % 60);
  }
  return text;
}
