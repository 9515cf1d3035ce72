#pragma once

#include "platform/Component.h"

namespace platform {

class World;

// The scene's camera as far as the game needs it: the shape of the screen it shows. The backend
// sets the aspect for the screen it draws on; a portrait phone screen until then.
class Camera : public Component {
 public:
  static constexpr float kPortraitAspect = 9.0f / 16.0f;

  float aspect = kPortraitAspect;  // width over height

  // The first active camera of the scene, or none.
  static Camera* Main(const World& world);
};

}  // namespace platform
