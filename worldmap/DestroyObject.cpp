/*
 * Removes an effect's object by polling its particles on each fixed step, or its parent when the
 * "DestroyOb" message arrives.
 */
#include "worldmap/DestroyObject.h"

#include "platform/GameObject.h"
#include "platform/ParticleEffect.h"
#include "platform/World.h"

DestroyObject::DestroyObject() {
  RegisterMessage("DestroyOb", [this] { DestroyOb(); });
}

void DestroyObject::FixedUpdate() {
  // An object with no particle effect is left alone here.
  const auto* particles = gameObject().GetComponentInChildren<platform::ParticleEffect>(true);
  if (particles != nullptr && particles->isStopped()) {
    gameObject().world().Destroy(gameObject());
  }
}

void DestroyObject::DestroyOb() {
  platform::GameObject* parent = gameObject().parent();
  gameObject().world().Destroy(parent != nullptr ? *parent : gameObject());
}
