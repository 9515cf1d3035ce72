#pragma once

#include <cstdint>

// The range, both ends included, of a time bomb's starting count.
struct BombTimerSetting {
  std::int32_t bombTimerMin = -1;
  std::int32_t bombTimerMax = -1;

  bool operator==(const BombTimerSetting&) const = default;
};
