#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/RigidBody.h"
#include "platform/Vector.h"

// A tool for trying out a stage map: moves its body by the horizontal and vertical input axes at a
// steady speed, whatever their length.
class moveTest : public platform::Component {
 public:
  float speed = 0.5f;
  // The raw horizontal and vertical axes; none: no input.
  std::function<platform::Vec2()> axes;

  platform::Vec3 movement() const { return m_movement; }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  platform::Ref<platform::RigidBody> rigid;
  platform::Vec3 m_movement;
  float h = 0;
  float v = 0;
};
