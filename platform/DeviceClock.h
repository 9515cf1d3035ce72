#pragma once

#include <chrono>

#include "platform/DateTime.h"

namespace platform {

// The device's local wall clock. A real clock reads the system's local time; a virtual one (tests,
// the headless runner) stands where it is set and moves only when advanced. A virtual clock counts
// microseconds, so that many short advances add up to what they are together.
class DeviceClock {
 public:
  static DeviceClock Real() { return DeviceClock(false); }
  static DeviceClock Virtual(DateTime start) {
    DeviceClock clock(true);
    clock.Set(start);
    return clock;
  }

  DateTime Now() const;
  bool isVirtual() const { return m_virtual; }
  // Only a virtual clock can be set or advanced; a real clock ignores both.
  void Set(DateTime now);
  // By a number of seconds, to the nearest microsecond.
  void Advance(double seconds);
  void Advance(std::chrono::microseconds elapsed);

 private:
  explicit DeviceClock(bool isVirtual) : m_virtual(isVirtual) {}

  bool m_virtual;
  std::chrono::microseconds m_now{0};  // since the epoch of DateTime
};

}  // namespace platform
