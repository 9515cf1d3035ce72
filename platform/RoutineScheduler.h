#pragma once

#include <cstdint>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class GameTime;

// Runs the step routines of every component.
//  - Start runs the routine's body at once, up to its first wait, before the starter goes on.
//  - Once per frame, ResumeDue resumes every routine whose wait is over, in start order.
//  - A routine that waits for another resumes in the frame after that one has ended (or stopped).
//  - Stopping is safe from anywhere, even from inside a running routine of the same owner: a
//    routine that is running when it is stopped ends at its next wait.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameTime& time) : m_time(time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  void ResumeDue();

  bool IsRunning(RoutineHandle handle) const;
  std::size_t count() const;
  const GameTime& time() const { return m_time; }

 private:
  struct Entry {
    Routine::Handle handle;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };

  bool IsDue(const RoutineWait& wait) const;
  void Resume(std::size_t index);
  void AfterStep(std::size_t index);
  void Finish(std::size_t index);
  void RequestStop(std::size_t index);
  std::size_t IndexOf(std::uint64_t id) const;
  void Compact();

  const GameTime& m_time;
  std::vector<Entry> m_entries;
  std::uint64_t m_nextId = 1;
  int m_resumeDepth = 0;
};

}  // namespace platform
