/*
 * Keeps the component in the animation system's list from Awake until OnDestroy; an override of
 * either must call this one.
 */
#include "platform/AnimatedComponent.h"

#include "platform/Engine.h"

namespace platform {

void AnimatedComponent::Awake() {
  Engine::Current().animation().Add(*this);
}

void AnimatedComponent::OnDestroy() {
  Engine::Current().animation().Remove(*this);
}

}  // namespace platform
