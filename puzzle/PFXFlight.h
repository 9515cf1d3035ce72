#pragma once

#include "platform/Transform.h"
#include "platform/Vector.h"

// The flight of a bullet or an arrow to its cell, speeding up steadily: each frame the step grows
// by the acceleration × the frame time, and the effect covers that many world units towards the
// target, never passing it.
class PFXFlight {
 public:
  explicit PFXFlight(float acceleration) : m_fAcceleration(acceleration) {}

  void Restart() { m_fTime = 0; }
  float step() const { return m_fTime; }
  // One frame of the flight; true when the effect has arrived (at once on its target).
  bool Step(platform::Transform& self, platform::Vec3 target, float deltaTime);

 private:
  float m_fAcceleration;
  float m_fTime = 0;
};
