/*
 * Draws from one engine held by the object, so a draw shifts what later callers get; an empty
 * range returns its first argument without drawing.
 */
#include "platform/RandomSource.h"

namespace platform {

RandomSource::RandomSource() {
  std::random_device device;
  Seed(device());
}

int RandomSource::Range(int min, int max) {
  if (max <= min) {
    return min;
  }
  // max is above min here, so max - 1 cannot overflow: Range(0, 3) draws 0, 1 or 2.
  return RangeInclusive(min, max - 1);
}

int RandomSource::RangeInclusive(int a, int b) {
  if (b < a) {
    return a;
  }
  std::uniform_int_distribution<int> draw(a, b);
  return draw(m_engine);
}

float RandomSource::Range(float min, float max) {
  // Written as a negation so that a NaN bound also returns min.
  if (!(max > min)) {
    return min;
  }
  // Draws on a grid of 2^24 steps that includes both ends.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<std::uint32_t> draw(0, kSteps);
  const double t = static_cast<double>(draw(m_engine)) / kSteps;
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

}  // namespace platform
