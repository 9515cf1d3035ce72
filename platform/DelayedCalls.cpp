/*
 * Keeps calls in the order they were added and runs those whose game time has come; finished,
 * cancelled and ownerless ones are only marked during the pass and erased together at its end.
 */
#include "platform/DelayedCalls.h"

#include "platform/GameTime.h"

namespace platform {
namespace {
constexpr double kTimeTolerance = 1e-9;
}

void DelayedCalls::Add(Component& owner, double seconds, std::function<void()> call) {
  m_calls.push_back(Call{Ref<Component>(owner), m_time.time() + seconds, std::move(call)});
}

void DelayedCalls::Cancel(const Component& owner) {
  for (Call& call : m_calls) {
    if (call.owner.get() == &owner) {
      call.cancelled = true;
    }
  }
}

void DelayedCalls::RunDue() {
  // A call added by a running call lies past this count and waits for the next pass, even with no
  // delay.
  const std::size_t count = m_calls.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (m_calls[i].cancelled || !m_calls[i].owner) {
      m_calls[i].cancelled = true;
    } else if (m_time.time() + kTimeTolerance >= m_calls[i].due) {
      m_calls[i].cancelled = true;
      // Moved out first, since the call may add others and make the vector reallocate.
      std::function<void()> call = std::move(m_calls[i].call);
      call();
    }
  }
  std::erase_if(m_calls, [](const Call& call) { return call.cancelled; });
}

}  // namespace platform
