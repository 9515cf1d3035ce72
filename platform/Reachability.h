#pragma once

namespace platform {

// How the device reaches the network, if at all.
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

// The device's network state.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability Current() const = 0;
  bool IsReachable() const { return Current() != NetworkReachability::NotReachable; }
};

}  // namespace platform
