/*
 * Gives shapes their centre and unsigned scale in the scene, worked out afresh on each call, and
 * ties membership in the engine's trigger system to the component being enabled or disabled.
 */
#include "platform/TriggerArea2D.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Transform.h"

namespace platform {

Vec2 TriggerArea2D::SceneCenter() const {
  const Vec3 center = transform().TransformPoint({offset.x, offset.y, 0});
  return {center.x, center.y};
}

Vec2 TriggerArea2D::SceneScale() const {
  const Vec3 scale = transform().lossyScale();
  return {std::abs(scale.x), std::abs(scale.y)};
}

void TriggerArea2D::OnEnable() {
  Engine::Current().triggers().Join(*this);
}

void TriggerArea2D::OnDisable() {
  Engine::Current().triggers().Leave(*this);
}

}  // namespace platform
