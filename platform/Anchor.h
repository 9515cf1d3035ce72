#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"

namespace platform {

class GameObject;

// Pins its object to a side or corner of the design screen, at an offset in UI units. The place is
// set when the object is shown and again after every frame's updates, before drawing. With a
// target the design screen is taken in the target's space (a full-screen layer such as a popup
// panel), so the object follows that object instead of its own parent; once the target is gone it
// is pinned to the design screen again.
class Anchor : public Component {
 public:
  enum class Side { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

  explicit Anchor(Side side = Side::Center, Vec2 offset = {}, Ref<GameObject> target = {})
      : side(side), offset(offset), target(target) {}

  // The point of the design screen a side stands for.
  static Vec2 SidePoint(Side side);

  Side side;
  Vec2 offset;
  Ref<GameObject> target;

 protected:
  void OnEnable() override { Place(); }
  void LateUpdate() override { Place(); }

 private:
  void Place();
};

}  // namespace platform
