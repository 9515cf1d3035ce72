/*
 * Moves an effect one frame nearer its target, by a step that grows with time.
 */
#include "puzzle/PFXFlight.h"

#include <algorithm>

#include "platform/WorldScale.h"

bool PFXFlight::Step(platform::Transform& self, platform::Vec3 target, float deltaTime) {
  const platform::Vec3 d = target - self.position();
  m_fTime += m_fAcceleration * deltaTime;
  const float distance = d.Length() / platform::kUnitsPerWorldUnit;
  // With a step of 2 and 8 units left, t is 0.25; from 2 units down it is 1.
  const float t = distance < 1e-6f ? 1.0f : std::clamp(m_fTime / distance, 0.0f, 1.0f);
  self.SetPosition(self.position() + d * t);
  return t >= 1;
}
