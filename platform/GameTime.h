#pragma once

#include <cstdint>

namespace platform {

// The engine's clocks. Game time is scaled by the game speed (timeScale); real time is not. Fixed
// steps are 0.02 s of game time each, so a game speed of 2 runs twice as many per real second.
class GameTime {
 public:
  static constexpr double kFixedDelta = 0.02;

  float timeScale() const { return m_timeScale; }
  void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }

  // Game time of this frame (the fixed delta while a fixed step runs).
  float deltaTime() const { return m_inFixedStep ? static_cast<float>(kFixedDelta) : m_deltaTime; }
  float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
  double time() const { return m_time; }
  double unscaledTime() const { return m_unscaledTime; }
  double fixedTime() const { return m_fixedTime; }
  std::int64_t frameCount() const { return m_frameCount; }
  std::int64_t fixedStepCount() const { return m_fixedStepCount; }
  bool inFixedStep() const { return m_inFixedStep; }

  // Starts a frame of the given real length; returns how many fixed steps are due in it.
  int BeginFrame(double realDelta);
  void BeginFixedStep();
  void EndFixedStep() { m_inFixedStep = false; }

 private:
  float m_timeScale = 1;
  float m_deltaTime = 0;
  float m_unscaledDeltaTime = 0;
  double m_time = 0;
  double m_unscaledTime = 0;
  double m_fixedTime = 0;
  double m_fixedAccumulator = 0;
  std::int64_t m_frameCount = 0;
  std::int64_t m_fixedStepCount = 0;
  bool m_inFixedStep = false;
};

}  // namespace platform
