#pragma once

namespace platform {

// A part of the engine that joins the frame at fixed points (trigger areas, input, animation,
// drawing). Systems run in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void AfterFixedStep() {}
  virtual void ProcessInput() {}
  virtual void Animate(float /*deltaTime*/) {}
  virtual void Draw() {}
};

}  // namespace platform
