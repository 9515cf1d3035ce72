/*
 * Checks when coroutine routines run: the first step happens inside StartRoutine, and later steps
 * follow as frames are run. Each step is noted with its frame number, so one list shows both order
 * and timing. The tests also cover waiting for time or for another routine, and how routines end
 * when stopped or when their owner is disabled or destroyed.
 */
#include <gtest/gtest.h>

#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

using platform::NextFrame;
using platform::RealSeconds;
using platform::Routine;
using platform::RoutineHandle;
using platform::Seconds;

namespace {

class Runner : public platform::Component {};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  // Created while the fixture is constructed, before SetUp, so the base class must have its world
  // ready by the end of its constructor.
  Runner& owner = world().Create("Owner").AddComponent<Runner>();
  std::vector<std::string> steps;

  std::int64_t frame() { return engine().time().frameCount(); }
  void Note(const std::string& what) { steps.push_back(what + "@" + std::to_string(frame())); }

  // The name is taken by value because the coroutine outlives the call; a reference to a temporary
  // string would dangle after the first wait.
  Routine Ticker(std::string name, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      Note(name);
      co_await NextFrame{};
    }
    Note(name + " end");
  }
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNextFrameResumesOncePerFrame) {
  owner.StartRoutine(Ticker("t", 2));
  Note("starter");
  EXPECT_EQ(steps, (std::vector<std::string>{"t@0", "starter@0"}));
  Frames(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"t@0", "starter@0", "t@1", "t end@2"}));
}

TEST_F(RoutineTest, WaitingForARoutineResumesInTheFrameAfterItEnds) {
  // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
  // variable that outlives the frames run below.
  auto outer = [this]() -> Routine {
    Note("outer");
    co_await Ticker("inner", 2);
    Note("outer resumed");
  };
  owner.StartRoutine(outer());
  Frames(4);
  EXPECT_EQ(steps, (std::vector<std::string>{"outer@0", "inner@0", "inner@1", "inner end@2",
                                             "outer resumed@3"}));
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceStillWaitsOneFrame) {
  auto outer = [this]() -> Routine {
    // With no ticks the inner routine ends in its first step, yet the waiter resumes only in frame
    // 1.
    co_await Ticker("inner", 0);
    Note("outer resumed");
  };
  owner.StartRoutine(outer());
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"inner end@0", "outer resumed@1"}));
}

TEST_F(RoutineTest, SecondsFollowTheGameSpeedAndTakeAtLeastOneFrame) {
  struct Case {
    float speed;
    double wait;
    int expectedFrame;
  };
  // 60 frames per second: 0.5 s is 30 frames, 15 at double speed; 0 s still waits a frame.
  for (const Case& c : {Case{1, 0.5, 30}, Case{2, 0.5, 15}, Case{1, 0.0, 1}}) {
    steps.clear();
    engine().time().SetTimeScale(c.speed);
    // The frame count runs on from case to case, so the expected frame is relative to this one.
    const std::int64_t start = frame();
    auto wait = [this, c]() -> Routine {
      co_await Seconds{c.wait};
      Note("done");
    };
    owner.StartRoutine(wait());
    Frames(40);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], "done@" + std::to_string(start + c.expectedFrame)) << "speed " << c.speed;
  }
}

TEST_F(RoutineTest, RealSecondsIgnoreTheGameSpeed) {
  engine().time().SetTimeScale(3);
  auto wait = [this]() -> Routine {
    // On game time at triple speed, half a second would be over after 10 frames; real time needs
    // all 30.
    co_await RealSeconds{0.5};
    Note("done");
  };
  owner.StartRoutine(wait());
  Frames(40);
  EXPECT_EQ(steps, (std::vector<std::string>{"done@30"}));
}

TEST_F(RoutineTest, StoppingAllFromInsideARoutineEndsItAtItsNextWait) {
  auto stopper = [this]() -> Routine {
    // The running routine is stopped as well, but it can only end where it gives up control, so
    // the note after this call still appears.
    owner.StopAllRoutines();
    Note("after stop");
    co_await NextFrame{};
    Note("never");
  };
  owner.StartRoutine(Ticker("other", 5));
  owner.StartRoutine(stopper());
  Frames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"other@0", "after stop@0"}));
  EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheOwnerIsDisabledOrDestroyed) {
  owner.StartRoutine(Ticker("a", 10));
  owner.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"a@0"}));

  // Enabling the owner again does not revive the stopped routine: the final list has no further
  // "a" step.
  owner.SetEnabled(true);
  owner.StartRoutine(Ticker("b", 10));
  world().Destroy(owner.gameObject());
  Frames(3);
  // Destroy takes effect at the end of frame 3, so the routine still steps in that frame.
  EXPECT_EQ(steps, (std::vector<std::string>{"a@0", "b@2", "b@3"}));
  EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, StoppingOneRoutineResumesItsWaiter) {
  RoutineHandle inner;
  auto outer = [&]() -> Routine {
    // The first step runs at once, so this handle is already set when the starting call for the
    // outer routine returns.
    inner = owner.StartRoutine(Ticker("inner", 10));
    co_await inner;
    Note("outer resumed");
  };
  owner.StartRoutine(outer());
  Frames(1);
  // For the waiter a stopped routine counts as ended, so it resumes in the next frame instead of
  // waiting forever.
  owner.StopRoutine(inner);
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"inner@0", "inner@1", "outer resumed@2"}));
}

TEST_F(RoutineTest, AnInactiveOwnerStartsNothing) {
  owner.SetEnabled(false);
  platform::DebugLogCapture log;
  // The returned handle is invalid, and not even the first step runs.
  EXPECT_FALSE(owner.StartRoutine(Ticker("x", 1)).valid());
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(log.Contains("not started"));
}

TEST_F(RoutineTest, DelayedCallsRunOnGameTimeAndDieWithTheirOwner) {
  int calls = 0;
  owner.Invoke(0.1, [&] { ++calls; });
  // At 60 frames per second 0.1 s is 6 frames, so the call is still pending after 5.
  Frames(5);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);

  owner.Invoke(0.1, [&] { ++calls; });
  // The owner is gone at the end of the next frame, well before the call is due, and the call goes
  // with it.
  world().Destroy(owner.gameObject());
  Frames(10);
  EXPECT_EQ(calls, 1);
}

}  // namespace
