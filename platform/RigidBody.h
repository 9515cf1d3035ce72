#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

// A simple ballistic body: on each fixed step a body that is not kinematic takes the forces added
// since the step before, falls under gravity when it uses it, and moves its object by its velocity.
// Velocities, forces and gravity are in world units; a kinematic body stands still.
class RigidBody : public Component {
 public:
  enum class ForceMode {
    Force,   // applied over the next fixed step: velocity += force / mass × step
    Impulse  // at once: velocity += force / mass
  };

  static constexpr float kGravity = 9.81f;

  float mass = 1;

  bool useGravity() const { return m_useGravity; }
  void SetUseGravity(bool use) { m_useGravity = use; }
  bool isKinematic() const { return m_isKinematic; }
  // A body made kinematic stops: its velocity and pending forces are dropped.
  void SetKinematic(bool kinematic);
  Vec3 velocity() const { return m_velocity; }
  void SetVelocity(Vec3 velocity) { m_velocity = velocity; }

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // A force given in the body's own axes (turned by its rotation in the scene).
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);

 protected:
  void FixedUpdate() override;

 private:
  Vec3 m_velocity;
  Vec3 m_force;
  bool m_useGravity = false;
  bool m_isKinematic = true;
};

}  // namespace platform
