#pragma once

#include <chrono>
#include <future>
#include <string>
#include <string_view>

#include "platform/Reachability.h"

namespace platform {

// The network state on the desktop: reachable when the host of an address resolves. The host is
// looked up on a thread of its own as soon as the state is made (at the game's start), so that the
// answer is normally there before anyone asks; a question asked earlier waits for it at most
// kAnswerWait, and then counts as unreachable. No address, or one without a host, is unreachable.
class ReachabilityOfHost : public Reachability {
 public:
  static constexpr std::chrono::milliseconds kAnswerWait{1000};

  explicit ReachabilityOfHost(std::string_view url);

  NetworkReachability Current() const override;

  // The host of an address ("https://user@host:443/path" gives "host", "https://[::1]/" gives
  // "::1"); empty when it has none.
  static std::string HostOf(std::string_view url);

 private:
  std::shared_future<bool> m_resolves;
};

}  // namespace platform
