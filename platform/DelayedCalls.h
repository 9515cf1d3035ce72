#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace platform {

class GameTime;

// Calls made after a delay of game time on behalf of a component; dropped when it stops.
class DelayedCalls {
 public:
  explicit DelayedCalls(const GameTime& time) : m_time(time) {}

  void Add(Component& owner, double seconds, std::function<void()> call);
  void Cancel(const Component& owner);
  // Runs every call that is due, in the order they were made.
  void RunDue();
  std::size_t count() const { return m_calls.size(); }

 private:
  struct Call {
    Ref<Component> owner;
    double due = 0;
    std::function<void()> call;
    bool cancelled = false;
  };

  const GameTime& m_time;
  std::vector<Call> m_calls;
};

}  // namespace platform
