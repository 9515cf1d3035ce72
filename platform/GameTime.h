#pragma once

#include <cstdint>

namespace platform {

// The engine's clocks. Game time is scaled by the game speed (timeScale); real time is not. Fixed
// steps are 0.02 s of game time each, so a game speed of 2 runs twice as many per real second.
//
// Both clocks are exact sums of the frame lengths (no rounding error builds up, however long the
// game runs), and the fixed steps due follow from the whole game time: 60 frames of 1/60 s make
// exactly one second and exactly 50 fixed steps, every second of a run.
class GameTime {
 public:
  static constexpr double kFixedDelta = 0.02;

  float timeScale() const { return m_timeScale; }
  void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }

  // Game time of this frame (the fixed delta while a fixed step runs).
  float deltaTime() const { return m_inFixedStep ? static_cast<float>(kFixedDelta) : m_deltaTime; }
  float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
  double time() const { return m_time.value(); }
  double unscaledTime() const { return m_unscaledTime.value(); }
  double fixedTime() const { return static_cast<double>(m_fixedStepCount) * kFixedDelta; }
  std::int64_t frameCount() const { return m_frameCount; }
  std::int64_t fixedStepCount() const { return m_fixedStepCount; }
  bool inFixedStep() const { return m_inFixedStep; }

  // Starts a frame of the given real length; returns how many fixed steps are due in it.
  int BeginFrame(double realDelta);
  void BeginFixedStep();
  void EndFixedStep() { m_inFixedStep = false; }

 private:
  // A sum of many small lengths that keeps what each addition rounds away (compensated summation),
  // so its value is the sum rounded once.
  class ExactSum {
   public:
    void Add(double value);
    double value() const { return m_sum + m_lost; }

   private:
    double m_sum = 0;
    double m_lost = 0;
  };

  float m_timeScale = 1;
  float m_deltaTime = 0;
  float m_unscaledDeltaTime = 0;
  ExactSum m_time;
  ExactSum m_unscaledTime;
  std::int64_t m_fixedStepsDue = 0;  // fixed steps that the game time so far has called for
  std::int64_t m_frameCount = 0;
  std::int64_t m_fixedStepCount = 0;
  bool m_inFixedStep = false;
};

}  // namespace platform
