/*
 * Moves a body by its velocity on each fixed step. Forces gather in m_force until FixedUpdate
 * spends them, while impulses change the velocity at once.
 */
#include "platform/RigidBody.h"

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/WorldScale.h"

namespace platform {

void RigidBody::SetKinematic(bool kinematic) {
  m_isKinematic = kinematic;
  if (kinematic) {
    m_velocity = {};
    m_force = {};
  }
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (mode == ForceMode::Impulse) {
    m_velocity = m_velocity + force * (1 / mass);
    return;
  }
  m_force = m_force + force;
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
  AddForce(transform().TransformDirection(force), mode);
}

void RigidBody::FixedUpdate() {
  if (m_isKinematic) {
    return;
  }
  const float step = Engine::Current().time().deltaTime();
  // Velocity is updated before position, so this step's forces already move the body: force 10 on
  // mass 2 over 0.02 s adds 0.1.
  m_velocity = m_velocity + m_force * (step / mass);
  // Cleared so that a force acts for one step only.
  m_force = {};
  if (m_useGravity) {
    m_velocity.y -= kGravity * step;
  }
  transform().SetPosition(transform().position() + m_velocity * (step * kUnitsPerWorldUnit));
}

}  // namespace platform
