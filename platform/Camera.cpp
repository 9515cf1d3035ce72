/*
 * Finds the main camera by asking the world on every call.
 */
#include "platform/Camera.h"

#include "platform/World.h"

namespace platform {

Camera* Camera::Main(const World& world) {
  return world.FindComponent<Camera>();
}

}  // namespace platform
