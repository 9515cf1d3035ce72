/*
 * Tells the local date and time either from the system clock or from a stored microsecond count
 * that moves only through Set and Advance.
 */
#include "platform/DeviceClock.h"

#include <cmath>
#include <ctime>

namespace platform {

DateTime DeviceClock::Now() const {
  if (m_virtual) {
    // The rest below a millisecond stays in m_now for later advances; floor rounds down on both
    // sides of zero, so 1,999 microseconds read as 1 ms and -1 as -1 ms.
    return DateTime::FromMilliseconds(std::chrono::floor<std::chrono::milliseconds>(m_now).count());
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  return DateTime::FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                              local.tm_min, local.tm_sec, static_cast<int>(ms.count()));
}

void DeviceClock::Set(DateTime now) {
  if (m_virtual) {
    m_now = std::chrono::milliseconds(now.milliseconds());
  }
}

void DeviceClock::Advance(double seconds) {
  // A step of 1/60 s becomes 16,667 microseconds.
  Advance(std::chrono::microseconds(std::llround(seconds * 1e6)));
}

void DeviceClock::Advance(std::chrono::microseconds elapsed) {
  if (m_virtual) {
    m_now += elapsed;
  }
}

}  // namespace platform
