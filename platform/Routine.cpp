/*
 * Implements the awaits of step routines. Each await_suspend resumes nothing itself: it writes
 * into the waiter's promise what the wait is for, using the clock of the scheduler stored there.
 * The promise therefore needs its scheduler, and its owner when a Routine is awaited, before the
 * first await.
 */
#include "platform/Routine.h"

#include "platform/GameTime.h"
#include "platform/RoutineScheduler.h"

namespace platform {
namespace {

// Replaces the whole wait record and stamps it with the current frame, before which the waiter is
// not to resume.
void WaitFor(Routine::Handle waiter, RoutineWait::Kind kind, double until = 0) {
  const GameTime& time = waiter.promise().scheduler->time();
  waiter.promise().wait = RoutineWait{kind, time.frameCount(), until};
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (m_handle) {
      m_handle.destroy();
    }
    m_handle = std::exchange(other.m_handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) {
    m_handle.destroy();
  }
}

// Start takes over the coroutine, leaving this Routine empty; the wait then goes by the child's
// id.
void Routine::await_suspend(Handle waiter) {
  RoutineScheduler& scheduler = *waiter.promise().scheduler;
  const RoutineHandle child = scheduler.Start(*waiter.promise().owner, std::move(*this));
  RoutineHandle{child}.await_suspend(waiter);
}

void RoutineHandle::await_suspend(Routine::Handle waiter) const {
  RoutineScheduler& scheduler = *waiter.promise().scheduler;
  // A routine that has already ended gets a plain one-frame wait instead of a wait on its id.
  if (scheduler.IsRunning(*this)) {
    WaitFor(waiter, RoutineWait::Kind::Routine);
    // Set after WaitFor, which would reset it to 0.
    waiter.promise().wait.routine = id;
  } else {
    WaitFor(waiter, RoutineWait::Kind::Frame);
  }
}

void NextFrame::await_suspend(Routine::Handle waiter) const {
  WaitFor(waiter, RoutineWait::Kind::Frame);
}

void Seconds::await_suspend(Routine::Handle waiter) const {
  const GameTime& time = waiter.promise().scheduler->time();
  // The wait is kept as an end time: 0.5 seconds asked at time 12 ends at 12.5.
  WaitFor(waiter, RoutineWait::Kind::ScaledTime, time.time() + seconds);
}

void RealSeconds::await_suspend(Routine::Handle waiter) const {
  const GameTime& time = waiter.promise().scheduler->time();
  WaitFor(waiter, RoutineWait::Kind::RealTime, time.unscaledTime() + seconds);
}

}  // namespace platform
