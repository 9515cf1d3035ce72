#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/TriggerShape2D.h"
#include "platform/Vector.h"

namespace platform {

// Base of the 2D trigger areas (CircleTrigger2D, BoxTrigger2D). An area lies in its object's own
// space: the offset, radius and size move, scale and turn with the object and its parents, so they
// are in whatever units the scene is laid out in. A circle takes the larger of the two scales.
//
// The rules of meeting, resolved by the engine's TriggerSystem2D after the fixed updates of every
// fixed step:
//   - Two areas meet while their shapes overlap; shapes are closed, so edges that touch overlap.
//   - Areas on the same object never meet; an object's area meets those of its parent and children
//     like any other.
//   - Two stationary areas (scenery that never moves) never meet each other.
//   - Only areas that are active and enabled take part. An area that joins (created, enabled or
//     activated) is placed at the next fixed step: an overlap that already exists then is an enter.
//   - Enter on the first step of a meeting, stay on every later step of it, exit on the first step
//     after it. When one of the two areas leaves (its object destroyed at the end of the frame or
//     deactivated, the area disabled or destroyed), the exit comes at once, from inside that call.
//   - Each call goes to the active, enabled TriggerReceiver2D components of the area's own object
//     (not to its parents), naming the other area. A dying or inactive object hears nothing.
//   - A step's calls go in a stable order: meetings by the creation order of their older area,
//     then of the younger; within one, the older area's object hears first.
//   - In a callback: moves count from the next step; an area that leaves ends at once, with exits,
//     the meetings whose enter was told, and its other enters and stays of the step are dropped; a
//     receiver added to an object hears that object's calls from the next step on.
class TriggerArea2D : public Component {
 public:
  Vec2 offset;
  // Scenery that never moves: it meets moving areas only.
  bool stationary = false;

  // Where the area lies in the scene now.
  virtual TriggerShape2D SceneShape() const = 0;
  // Creation order: older areas have smaller serials.
  std::uint64_t serial() const { return m_serial; }

 protected:
  explicit TriggerArea2D(Vec2 offset) : offset(offset) {}

  Vec2 SceneCenter() const;
  // The scale through every parent, without its signs (a mirrored object keeps its area).
  Vec2 SceneScale() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  static inline std::uint64_t s_nextSerial = 0;
  std::uint64_t m_serial = ++s_nextSerial;
};

}  // namespace platform
