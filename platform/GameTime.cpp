#include "platform/GameTime.h"

namespace platform {
namespace {
// Frame lengths are sums of floats; this keeps 50 frames of 0.02 s from running 49 steps.
constexpr double kStepTolerance = 1e-9;
}  // namespace

int GameTime::BeginFrame(double realDelta) {
  if (realDelta < 0) {
    realDelta = 0;
  }
  const double scaled = realDelta * m_timeScale;
  ++m_frameCount;
  m_unscaledDeltaTime = static_cast<float>(realDelta);
  m_deltaTime = static_cast<float>(scaled);
  m_unscaledTime += realDelta;
  m_time += scaled;
  m_fixedAccumulator += scaled;
  int steps = 0;
  while (m_fixedAccumulator + kStepTolerance >= kFixedDelta) {
    m_fixedAccumulator -= kFixedDelta;
    ++steps;
  }
  return steps;
}

void GameTime::BeginFixedStep() {
  m_inFixedStep = true;
  m_fixedTime += kFixedDelta;
  ++m_fixedStepCount;
}

}  // namespace platform
