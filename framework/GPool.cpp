/*
 * Hands parked instances back in parking order; Take drops dead entries on the way, so an entry
 * never returns to the queue unless it is parked again.
 */
#include "framework/GPool.h"

#include <algorithm>

platform::GameObject* GPool::Take() {
  while (!m_queueFree.empty()) {
    platform::GameObject* instance = m_queueFree.front().get();
    m_queueFree.pop_front();
    if (instance != nullptr && !instance->destroyPending()) {
      return instance;
    }
  }
  return nullptr;
}

bool GPool::Holds(const platform::GameObject& instance) const {
  return std::any_of(m_queueFree.begin(), m_queueFree.end(),
                     [&](const auto& parked) { return parked.get() == &instance; });
}
