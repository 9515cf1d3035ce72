#pragma once

#include "platform/Component.h"

namespace platform {

// Base of what the animation step advances each frame (animators, tweens, particle effects), by
// the frame's game time, so everything animated follows the game speed.
class AnimatedComponent : public Component {
 public:
  virtual void Advance(float deltaTime) = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace platform
