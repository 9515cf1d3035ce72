#pragma once

#include <optional>

#include "platform/sdl/Placement.h"

namespace platform {

class GameObject;

// How the window shows the state an animator is in. The game's templates give their clips no
// curves, so the looks of a few states are drawn here: while a block's animator is in "Hint" the
// block pulses and rocks, once per run of the clip. A template holds the animator on an animated
// child beside the pictures it moves, so a look moves the object that the animator's object belongs
// to, and everything under it, about that object's centre.
class MotionLook {
 public:
  // The movement of the scene (a map from scene points to scene points) that the object's animated
  // children give it now; none when no child is in a state with a look.
  static std::optional<Placement> Of(const GameObject& object);
};

}  // namespace platform
