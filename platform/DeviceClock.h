#pragma once

#include "platform/DateTime.h"

namespace platform {

// The device's local wall clock. A real clock reads the system's local time; a virtual one (tests,
// the headless runner) stands where it is set and moves only when advanced.
class DeviceClock {
 public:
  static DeviceClock Real() { return DeviceClock(false); }
  static DeviceClock Virtual(DateTime start) {
    DeviceClock clock(true);
    clock.m_now = start;
    return clock;
  }

  DateTime Now() const;
  bool isVirtual() const { return m_virtual; }
  // Only a virtual clock can be set or advanced; a real clock ignores both.
  void Set(DateTime now);
  void Advance(double seconds);

 private:
  explicit DeviceClock(bool isVirtual) : m_virtual(isVirtual) {}

  bool m_virtual;
  DateTime m_now;
};

}  // namespace platform
