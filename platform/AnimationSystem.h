#pragma once

#include "platform/AnimatedComponent.h"
#include "platform/ComponentList.h"
#include "platform/EngineSystem.h"

namespace platform {

// Advances every active animator, tween and particle effect in the animation step of the frame.
class AnimationSystem : public EngineSystem {
 public:
  void Add(AnimatedComponent& component) { m_animated.Add(component); }
  void Remove(AnimatedComponent& component) { m_animated.Remove(component); }

  void Animate(float deltaTime) override;

 private:
  ComponentList<AnimatedComponent> m_animated;
};

}  // namespace platform
