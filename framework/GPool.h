#pragma once

#include <deque>

#include "platform/GameObject.h"
#include "platform/Object.h"

// The idle instances of one object template, first in, first out. Instances that the engine
// destroyed while parked or after they were handed out are skipped when they come to the front.
class GPool {
 public:
  // The oldest live idle instance, taken out of the queue; none when there is none.
  platform::GameObject* Take();
  void Park(platform::GameObject& instance) { m_queueFree.emplace_back(instance); }
  bool Holds(const platform::GameObject& instance) const;

 private:
  std::deque<platform::Ref<platform::GameObject>> m_queueFree;
};
