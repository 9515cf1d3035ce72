/*
 * Steps an engine by frames of fixed length, moving its clock on before each frame runs.
 */
#include "platform/HeadlessBackend.h"

#include <cmath>

namespace platform {

void HeadlessBackend::StepFrame() {
  ++m_framesRun;
  // Worked out from the frame count: at 1/60 s, frames end at 16667, 33333 and 50000 microseconds.
  const std::chrono::microseconds end(
      std::llround(static_cast<double>(m_framesRun) * m_frameTime * 1e6));
  m_engine.clock().Advance(end - m_clockElapsed);
  m_clockElapsed = end;
  m_engine.RunFrame(m_frameTime);
}

void HeadlessBackend::StepFrames(int count) {
  for (int i = 0; i < count && !m_engine.quitRequested(); ++i) {
    StepFrame();
  }
}

void HeadlessBackend::StepSeconds(double seconds) {
  // Otherwise game time would stand still and the loop below would not end.
  if (m_engine.time().timeScale() <= 0 || m_frameTime <= 0) {
    return;
  }
  const double end = m_engine.time().time() + seconds - 1e-9;
  while (m_engine.time().time() < end && !m_engine.quitRequested()) {
    StepFrame();
  }
}

}  // namespace platform
