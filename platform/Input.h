#pragma once

#include <vector>

#include "platform/Object.h"
#include "platform/Vector.h"

namespace platform {

class GameObject;
class World;

// Touches at points of the scene and the back key, queued by a backend or a script and delivered
// in the input phase of the next frame to the TouchReceiver components of the object they hit.
//
// A press goes to the top-most object under its point: of the active objects with an enabled hit
// area that contains the point, the one of the highest panel depth, and among equals the last in
// tree order (drawn last). That object keeps the touch: drags and the release go to it wherever
// they are; without a press before them they go to the object under their point. A click goes to
// the object under its point. An object hit without a TouchReceiver swallows the touch.
class Input {
 public:
  enum class TouchKind { Press, Drag, Release, Click };
  struct Touch {
    TouchKind kind;
    Vec2 point;  // in scene space
    Vec2 delta;  // of a drag
  };

  explicit Input(World& world) : m_world(world) {}

  void Queue(Touch touch) { m_queued.push_back(touch); }
  // A press and release of the back key, delivered together.
  void QueueBackKey() { m_backQueued = true; }

  // True during the frame in which the back key was released.
  bool backKeyReleased() const { return m_backReleased; }

  // The object a touch at this point reaches, or none.
  GameObject* TopMostAt(Vec2 point) const;

  // Delivers what was queued; the engine calls it once per frame.
  void Dispatch();
  void EndFrame() { m_backReleased = false; }

 private:
  void Deliver(const Touch& touch);
  static void Send(GameObject& target, const Touch& touch);

  World& m_world;
  std::vector<Touch> m_queued;
  std::vector<Touch> m_delivering;
  Ref<GameObject> m_pressed;
  bool m_backQueued = false;
  bool m_backReleased = false;
};

}  // namespace platform
