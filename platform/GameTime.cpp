#include "platform/GameTime.h"

#include <cmath>

namespace platform {
namespace {
// A game time that is a whole number of fixed steps up to rounding counts as that many.
constexpr double kStepTolerance = 1e-9;
}  // namespace

void GameTime::ExactSum::Add(double value) {
  const double sum = m_sum + value;
  m_lost += std::abs(m_sum) >= std::abs(value) ? (m_sum - sum) + value : (value - sum) + m_sum;
  m_sum = sum;
}

int GameTime::BeginFrame(double realDelta) {
  if (realDelta < 0) {
    realDelta = 0;
  }
  const double scaled = realDelta * m_timeScale;
  ++m_frameCount;
  m_unscaledDeltaTime = static_cast<float>(realDelta);
  m_deltaTime = static_cast<float>(scaled);
  m_unscaledTime.Add(realDelta);
  m_time.Add(scaled);
  const auto due = static_cast<std::int64_t>(std::floor(time() / kFixedDelta + kStepTolerance));
  const auto steps = static_cast<int>(due - m_fixedStepsDue);
  m_fixedStepsDue = due;
  return steps;
}

void GameTime::BeginFixedStep() {
  m_inFixedStep = true;
  ++m_fixedStepCount;
}

}  // namespace platform
