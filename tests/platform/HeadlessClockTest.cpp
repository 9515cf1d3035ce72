// The headless backend's clocks follow its frames exactly: whole seconds of frames are whole
// seconds of game time, real time and device-clock time, however long the run, so that timers in
// scripts and tests fire when the game's own waits do.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/EngineFixture.h"

namespace {

class HeadlessClockTest : public testing_support::EngineFixture {
 protected:
  std::int64_t ClockMilliseconds() { return engine().clock().Now().milliseconds(); }
};

TEST_F(HeadlessClockTest, FramesOfTheDefaultLengthAddUpToWholeSecondsExactly) {
  struct Case {
    int frames;
    double seconds;
  };
  const std::int64_t clockStart = ClockMilliseconds();
  int framesRun = 0;
  for (const Case& c : {Case{60, 1}, Case{3600, 60}, Case{60 * 3600, 3600}}) {
    SCOPED_TRACE(c.frames);
    Frames(c.frames - framesRun);
    framesRun = c.frames;
    EXPECT_EQ(engine().time().time(), c.seconds);
    EXPECT_EQ(engine().time().unscaledTime(), c.seconds);
    EXPECT_EQ(ClockMilliseconds() - clockStart, static_cast<std::int64_t>(c.seconds * 1000));
    EXPECT_EQ(engine().time().fixedStepCount(), static_cast<std::int64_t>(c.seconds * 50));
  }
}

TEST_F(HeadlessClockTest, EverySecondOfFramesRunsExactlyFiftyFixedSteps) {
  // Frame n has run the steps of its n / 60 seconds, 5 in every 6 frames, none late.
  for (int frame = 1; frame <= 600; ++frame) {
    Frames(1);
    ASSERT_EQ(engine().time().fixedStepCount(), frame * 5 / 6) << "frame " << frame;
  }
  for (int second = 11; second <= 120; ++second) {
    const std::int64_t before = engine().time().fixedStepCount();
    Frames(60);
    ASSERT_EQ(engine().time().fixedStepCount() - before, 50) << "second " << second;
  }
  EXPECT_EQ(engine().time().fixedTime(), 120.0);
}

// The device clock keeps what a frame adds below a millisecond, so a thousand frames of 0.4 ms
// move it by 400 ms, not by nothing.
TEST_F(HeadlessClockTest, TheDeviceClockKeepsWhatFramesAddBelowAMillisecond) {
  platform::HeadlessBackend fast(engine(), 0.0004);
  const std::int64_t start = ClockMilliseconds();
  fast.StepFrames(1000);
  EXPECT_EQ(ClockMilliseconds() - start, 400);
  EXPECT_NEAR(engine().time().time(), 0.4, 1e-9);
}

TEST_F(HeadlessClockTest, WaitingSecondsRunsTheFramesOfThatGameTime) {
  backend().StepSeconds(1);
  EXPECT_EQ(engine().time().frameCount(), 60);
  engine().time().SetTimeScale(2);
  backend().StepSeconds(1);
  EXPECT_EQ(engine().time().frameCount(), 90) << "a game speed of 2 runs half the frames";
  EXPECT_EQ(engine().time().time(), 2.0);
  EXPECT_EQ(engine().time().unscaledTime(), 1.5);
}

}  // namespace
