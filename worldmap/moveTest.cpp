/*
 * Update samples the input axes once a frame, and FixedUpdate turns the last sample into a
 * position step.
 */
#include "worldmap/moveTest.h"

#include <cmath>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"

void moveTest::Start() {
  rigid = gameObject().GetComponent<platform::RigidBody>();
  if (!rigid) {
    platform::DebugLog::Warning("moveTest: " + gameObject().name() + " has no body to move");
  }
}

void moveTest::Update() {
  const platform::Vec2 axis = axes ? axes() : platform::Vec2{};
  h = axis.x;
  v = axis.y;
}

void moveTest::FixedUpdate() {
  const float length = std::hypot(h, v);
  // Leaving on zero length also keeps the division below from dividing by zero.
  if (!rigid || length == 0) {
    m_movement = {};
    return;
  }
  // Axes (3, 4) have length 5, so at speed 0.5 and 0.02 s the step is 0.002 and the movement
  // (0.006, 0.008), 0.01 long.
  const float step = speed * platform::Engine::Current().time().deltaTime() / length;
  m_movement = {h * step, v * step, 0};
  platform::Transform& body = rigid->gameObject().transform();
  body.SetPosition(body.position() + m_movement);
}
