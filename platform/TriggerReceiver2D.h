#pragma once

namespace platform {

class TriggerArea2D;

// Implemented by components that hear the trigger areas of their own object. Each call names the
// other area; its object is `other.gameObject()`.
class TriggerReceiver2D {
 public:
  virtual ~TriggerReceiver2D() = default;
  virtual void OnTriggerEnter2D(TriggerArea2D& /*other*/) {}
  virtual void OnTriggerStay2D(TriggerArea2D& /*other*/) {}
  virtual void OnTriggerExit2D(TriggerArea2D& /*other*/) {}
};

}  // namespace platform
