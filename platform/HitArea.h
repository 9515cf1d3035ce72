#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

// The rectangle in which an object takes touches, in the object's own space (so it moves, scales
// and turns with the object). A full-screen area on a popup's backdrop swallows the touches meant
// for what lies below the popup.
class HitArea : public Component {
 public:
  explicit HitArea(Vec2 size = {100, 100}, Vec2 center = {}) : size(size), center(center) {}

  Vec2 size;
  Vec2 center;

  bool Contains(Vec2 scenePoint) const;
  // The area's centre in scene space: where a scripted touch on the object lands.
  Vec2 SceneCenter() const;
};

}  // namespace platform
