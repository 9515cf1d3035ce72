#pragma once

#include "platform/Reachability.h"

namespace platform {

// A network state that tests and the headless runner set; unreachable until set otherwise, so
// that a run touches no network unless asked to.
class ScriptedReachability : public Reachability {
 public:
  NetworkReachability Current() const override { return m_state; }
  void Set(NetworkReachability state) { m_state = state; }

 private:
  NetworkReachability m_state = NetworkReachability::NotReachable;
};

}  // namespace platform
