#include "puzzle/PBlockItemDebris.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "puzzle/PFXRigidbody.h"

platform::RigidBody& PBlockItemDebris::Body() {
  if (platform::RigidBody* body = m_body.get()) {
    return *body;
  }
  auto& body = gameObject().AddComponent<platform::RigidBody>();
  m_body = &body;
  return body;
}

void PBlockItemDebris::Fly() {
  platform::RigidBody& body = Body();
  m_vInitPos = transform().localPosition();
  m_qInitRot = transform().localRotation();
  goRoot = &gameObject();
  SetEnabled(true);
  PFXRigidbody::Throw(body);
  Invoke(deleteTime, [this] { ReturnToPool(); });
}

void PBlockItemDebris::OnDisable() {
  // Back in the pool (or cancelled): the block rests again and its next life does not fly.
  if (platform::RigidBody* body = m_body.get()) {
    PFXRigidbody::Rest(*body, m_vInitPos, m_qInitRot);
  }
  goRoot.reset();
  SetEnabled(false);
}
