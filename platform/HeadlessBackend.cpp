#include "platform/HeadlessBackend.h"

namespace platform {

void HeadlessBackend::StepFrame() {
  m_engine.clock().Advance(m_frameTime);
  m_engine.RunFrame(m_frameTime);
}

void HeadlessBackend::StepFrames(int count) {
  for (int i = 0; i < count && !m_engine.quitRequested(); ++i) {
    StepFrame();
  }
}

void HeadlessBackend::StepSeconds(double seconds) {
  if (m_engine.time().timeScale() <= 0 || m_frameTime <= 0) {
    return;
  }
  const double end = m_engine.time().time() + seconds - 1e-9;
  while (m_engine.time().time() < end && !m_engine.quitRequested()) {
    StepFrame();
  }
}

}  // namespace platform
