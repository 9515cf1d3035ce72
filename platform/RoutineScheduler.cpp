/*
 * Drives coroutines step by step: a step resumes a frame, lets it run to its next suspension, then
 * checks whether it has ended or been stopped. Starting and per-frame resuming share that path,
 * from Resume through AfterStep to Finish, and stopping joins it at Finish. A step may start or
 * stop other routines, so entries are addressed by index across it, and ended ones stay in the
 * list until the outermost ResumeDue is over.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/DebugLog.h"
#include "platform/GameTime.h"

namespace platform {
namespace {
// Summed frame times can fall just short of a target: ten steps of 0.1 add up to
// 0.9999999999999999, which should still end a wait until 1.0.
constexpr double kTimeTolerance = 1e-9;
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : m_entries) {
    // Destroying a coroutine that is not suspended is undefined, so a running one is left alone;
    // finished entries have an empty handle.
    if (entry.handle && !entry.running) {
      entry.handle.destroy();
    }
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) {
    return {};
  }
  Routine::promise_type& promise = handle.promise();
  promise.scheduler = this;
  promise.owner = &owner;
  const std::uint64_t id = m_nextId++;
  promise.id = id;
  m_entries.push_back(Entry{handle});
  ++m_resumeDepth;
  Resume(m_entries.size() - 1);  // may end the routine and free its frame
  --m_resumeDepth;
  return RoutineHandle{id};
}

void RoutineScheduler::ResumeDue() {
  ++m_resumeDepth;
  // Routines started during this pass have already run to their first wait, so the pass stops at
  // the old size.
  const std::size_t count = m_entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& entry = m_entries[i];
    if (!entry.finished && !entry.running && !entry.stopRequested &&
        IsDue(entry.handle.promise().wait)) {
      Resume(i);
    }
  }
  --m_resumeDepth;
  Compact();
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) const {
  switch (wait.kind) {
    case RoutineWait::Kind::None:
      return true;
    case RoutineWait::Kind::Frame:
      // A wait set in frame 10 is due from frame 11 at the earliest.
      return m_time.frameCount() > wait.frame;
    case RoutineWait::Kind::ScaledTime:
      return m_time.frameCount() > wait.frame && m_time.time() + kTimeTolerance >= wait.until;
    case RoutineWait::Kind::RealTime:
      return m_time.frameCount() > wait.frame &&
             m_time.unscaledTime() + kTimeTolerance >= wait.until;
    case RoutineWait::Kind::Routine:
      // Not polled: Finish turns this wait into a frame wait when the awaited routine ends.
      return false;
  }
  return false;
}

void RoutineScheduler::Resume(std::size_t index) {
  m_entries[index].running = true;
  // The step may grow m_entries and move its elements, so only this copy and the index are used
  // afterwards.
  Routine::Handle handle = m_entries[index].handle;
  handle.promise().wait = {};
  handle.resume();
  AfterStep(index);
}

void RoutineScheduler::AfterStep(std::size_t index) {
  Entry& entry = m_entries[index];
  entry.running = false;
  if (entry.handle.done()) {
    if (entry.handle.promise().failure) {
      try {
        std::rethrow_exception(entry.handle.promise().failure);
      } catch (const std::exception& error) {
        DebugLog::Error(std::string("Step routine ended by an exception: ") + error.what());
      } catch (...) {
        DebugLog::Error("Step routine ended by an unknown exception");
      }
    }
    Finish(index);
  } else if (entry.stopRequested) {
    Finish(index);
  }
}

void RoutineScheduler::Finish(std::size_t index) {
  const std::uint64_t id = m_entries[index].handle.promise().id;
  // Marked finished and stripped of its handle before the frame goes, so that calls made by the
  // frame's destructors skip this entry.
  m_entries[index].finished = true;
  Routine::Handle handle = std::exchange(m_entries[index].handle, {});
  for (Entry& other : m_entries) {
    if (!other.finished && other.handle) {
      RoutineWait& wait = other.handle.promise().wait;
      if (wait.kind == RoutineWait::Kind::Routine && wait.routine == id) {
        // Marked with the current frame, the waiter stays asleep even if its turn in this pass is
        // still to come.
        wait = {RoutineWait::Kind::Frame, m_time.frameCount()};
      }
    }
  }
  // Destroying the frame runs the routine's destructors, which may start or stop routines.
  handle.destroy();
}

void RoutineScheduler::RequestStop(std::size_t index) {
  Entry& entry = m_entries[index];
  if (entry.finished || entry.stopRequested) {
    return;
  }
  entry.stopRequested = true;
  // A running routine cannot be destroyed from inside its own step; AfterStep sees the flag and
  // finishes it.
  if (!entry.running) {
    Finish(index);
  }
}

std::size_t RoutineScheduler::IndexOf(std::uint64_t id) const {
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    // The finished test comes first because an empty handle has no promise to read.
    if (!m_entries[i].finished && m_entries[i].handle.promise().id == id) {
      return i;
    }
  }
  return m_entries.size();
}

void RoutineScheduler::Stop(RoutineHandle routine) {
  const std::size_t index = IndexOf(routine.id);
  if (index < m_entries.size()) {
    RequestStop(index);
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    if (!m_entries[i].finished && m_entries[i].handle.promise().owner == &owner) {
      RequestStop(i);
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
  return routine.valid() && IndexOf(routine.id) < m_entries.size();
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                [](const Entry& e) { return !e.finished; }));
}

void RoutineScheduler::Compact() {
  // Erasing now would shift the indices that steps further up the call stack still use.
  if (m_resumeDepth > 0) {
    return;
  }
  std::erase_if(m_entries, [](const Entry& entry) { return entry.finished; });
}

}  // namespace platform
