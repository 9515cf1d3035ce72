/*
 * Judges the network by a single name lookup. The constructor cuts the host out of the address and
 * starts the lookup on its own thread; Current reads the outcome through a shared future, which
 * can be asked repeatedly. Once the outcome is in, it stays the same for the life of the object.
 */
#include "platform/ReachabilityOfHost.h"

#include <netdb.h>
#include <sys/socket.h>

#include <memory>
#include <thread>

#include "platform/DebugLog.h"

namespace platform {
namespace {

bool Resolves(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const bool resolved = getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0;
  if (found != nullptr) {
    freeaddrinfo(found);
  }
  return resolved;
}

}  // namespace

ReachabilityOfHost::ReachabilityOfHost(std::string_view url) {
  // The thread shares ownership of the promise, so it can still deliver its answer after this
  // object is gone.
  auto answer = std::make_shared<std::promise<bool>>();
  m_resolves = answer->get_future().share();
  const std::string host = HostOf(url);
  if (host.empty()) {
    answer->set_value(false);
    return;
  }
  // Detached, so that a resolver that hangs never holds up the game's exit.
  std::thread([answer, host] { answer->set_value(Resolves(host)); }).detach();
}

NetworkReachability ReachabilityOfHost::Current() const {
  // Until the lookup ends, each call blocks for up to kAnswerWait again.
  if (m_resolves.wait_for(kAnswerWait) != std::future_status::ready) {
    DebugLog::Warning("network: the version table's host did not resolve in time");
    return NetworkReachability::NotReachable;
  }
  return m_resolves.get() ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

std::string ReachabilityOfHost::HostOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) {
    return {};
  }
  std::string_view rest = url.substr(scheme + 3);
  // Cutting at the path, query or fragment comes first, so that an '@' or ':' further on is not
  // taken for part of the host.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
    rest = rest.substr(at + 1);
  }
  // A bracketed IPv6 address has colons of its own, so it must be handled before the cut at the
  // port.
  if (rest.starts_with('[')) {
    const std::size_t close = rest.find(']');
    return close == std::string_view::npos ? std::string{} : std::string(rest.substr(1, close - 1));
  }
  return std::string(rest.substr(0, rest.find(':')));
}

}  // namespace platform
