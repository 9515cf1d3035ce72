#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

class Component;
class RoutineScheduler;

// What a suspended step routine waits for before it is resumed.
struct RoutineWait {
  enum class Kind { None, Frame, ScaledTime, RealTime, Routine };
  Kind kind = Kind::None;
  std::int64_t frame = 0;     // resume only in a later frame than this one
  double until = 0;           // time at which the wait is over
  std::uint64_t routine = 0;  // routine whose end is awaited
};

// A step routine: a C++20 coroutine owned by a component and resumed by the engine once per frame
// (see RoutineScheduler for the order). Write game steps as functions returning Routine and use
// co_await NextFrame{}, Seconds{t}, RealSeconds{t} or another Routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::uint64_t id = 0;
    RoutineWait wait;
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(m_handle, {}); }

  // Awaiting a routine starts it under the same owner and resumes the waiter in the frame after
  // it has ended.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle waiter);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : m_handle(handle) {}
  Handle m_handle;
};

// Identifies a started routine; the owner stops it with StopRoutine.
struct RoutineHandle {
  std::uint64_t id = 0;
  bool valid() const { return id != 0; }

  // Waits for an already started routine to end.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiter) const;
  void await_resume() const noexcept {}
};

// Resumes at the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiter) const;
  void await_resume() const noexcept {}
};

// Resumes after the given game time (scaled by the game speed); always at least one frame.
struct Seconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiter) const;
  void await_resume() const noexcept {}
};

// Resumes after the given real time, whatever the game speed; always at least one frame.
struct RealSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiter) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
