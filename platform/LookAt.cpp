/*
 * Works out the angle from the object to its target and sets it as a local rotation, leaving the
 * object as it is without a target.
 */
#include "platform/LookAt.h"

#include <cmath>
#include <numbers>

#include "platform/Transform.h"

namespace platform {

void LookAt::SetTarget(GameObject* target) {
  m_target = target;
  Face();
}

void LookAt::Face() {
  const GameObject* target = m_target.get();
  if (target == nullptr) {
    return;
  }
  const Vec3 d = target->transform().position() - transform().position();
  if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) {
    return;  // on the target: no direction to face
  }
  // Zero degrees points up along y; d = (-1, 0) gives atan2(1, 0), which is 90. The parent's
  // rotation comes off below because the result is set as local.
  const float worldDegrees = std::atan2(-d.x, d.y) * 180 / std::numbers::pi_v<float>;
  const GameObject* parent = gameObject().parent();
  const float parentDegrees = parent != nullptr ? parent->transform().rotation() : 0;
  transform().SetLocalRotation(worldDegrees - parentDegrees);
}

}  // namespace platform
