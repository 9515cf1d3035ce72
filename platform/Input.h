#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Vector.h"

namespace platform {

// Touches aimed at objects and the back key, queued by a backend or a script and delivered in the
// input phase of the next frame to the TouchReceiver components of the touched object.
class Input {
 public:
  enum class TouchKind { Press, Drag, Release, Click };
  struct Touch {
    TouchKind kind;
    Ref<GameObject> target;
    Vec2 delta;
  };

  void Queue(Touch touch) { m_queued.push_back(std::move(touch)); }
  void QueueBackKey() { m_backQueued = true; }

  // True during the frame in which the back key went down.
  bool backKeyDown() const { return m_backDown; }

  // Delivers what was queued; the engine calls it once per frame.
  void Dispatch();
  void EndFrame() { m_backDown = false; }

 private:
  static void Deliver(const Touch& touch);

  std::vector<Touch> m_queued;
  std::vector<Touch> m_delivering;
  bool m_backQueued = false;
  bool m_backDown = false;
};

}  // namespace platform
