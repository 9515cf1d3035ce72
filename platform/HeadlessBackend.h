#pragma once

#include <chrono>
#include <cstdint>

#include "platform/Engine.h"

namespace platform {

// Drives an engine without a window or audio: every frame lasts the same real time (1/60 s by
// default) and the device clock, when virtual, moves on with it. Frames run as fast as the CPU
// allows; tests and the headless runner step them one by one.
//
// The device clock moves by whole microseconds: frame n ends n frame times after the start, to the
// nearest microsecond, so no frame's rounding adds up over a run (60 frames of 1/60 s move it by
// exactly one second, as they do the game time).
class HeadlessBackend {
 public:
  static constexpr double kDefaultFrameTime = 1.0 / 60.0;

  explicit HeadlessBackend(Engine& engine, double frameTime = kDefaultFrameTime)
      : m_engine(engine), m_frameTime(frameTime) {}

  Engine& engine() { return m_engine; }
  double frameTime() const { return m_frameTime; }

  void StepFrame();
  void StepFrames(int count);
  // Runs frames until at least this much game time (scaled by the game speed) has passed; a game
  // speed of 0 runs no frame.
  void StepSeconds(double seconds);
  // One fixed step on its own, without a frame around it.
  void StepFixed() { m_engine.RunFixedStep(); }
  // The screen's safe area, as a device with a notch or rounded corners would report it.
  void SetSafeArea(Screen::Rect safeArea) { m_engine.screen().safeArea = safeArea; }

 private:
  Engine& m_engine;
  double m_frameTime;
  std::int64_t m_framesRun = 0;
  std::chrono::microseconds m_clockElapsed{0};  // what the frames run so far moved the clock by
};

}  // namespace platform
