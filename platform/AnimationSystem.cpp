/*
 * Passes the frame's time to the active components in its list.
 */
#include "platform/AnimationSystem.h"

namespace platform {

void AnimationSystem::Animate(float deltaTime) {
  m_animated.ForEachActive([deltaTime](AnimatedComponent& each) { each.Advance(deltaTime); });
}

}  // namespace platform
