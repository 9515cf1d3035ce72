/*
 * Throws the pieces of a pooled object about and puts them back for the next use. Awake records
 * the bodies and their poses, OnEnable throws them and schedules the return, and OnDisable
 * restores the poses. Create shows the object last, since that starts the throw.
 */
#include "puzzle/PFXRigidbody.h"

#include "platform/GameObject.h"
#include "platform/GameRandom.h"

namespace {

// The horizontal part of a point drawn uniformly inside the unit circle.
float UnitCircleX() {
  platform::RandomSource& random = platform::GameRandom();
  // Points outside the circle are drawn again: (0.9, 0.9) gives 1.62 and is rejected, (0.6, 0.5)
  // gives 0.61 and returns 0.6.
  while (true) {
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1) {
      return x;
    }
  }
}

}  // namespace

PFXRigidbody* PFXRigidbody::Create(std::string_view path, platform::GameObject* parent,
                                   float fDeleteTime) {
  platform::GameObject* root = TakeRoot(path, parent);
  if (root == nullptr) {
    return nullptr;
  }
  PFXRigidbody& debris = Find<PFXRigidbody>(*root);
  debris.goRoot = root;
  // Set before the object is shown, because OnEnable reads it for the delayed return.
  debris.deleteTime = fDeleteTime;
  root->SetActive(true);
  return &debris;
}

void PFXRigidbody::Awake() {
  std::vector<platform::RigidBody*> bodies;
  gameObject().GetComponentsInChildren(bodies, true);
  // The three lists grow together, so index i is the same piece in each; OnDisable depends on it.
  for (platform::RigidBody* body : bodies) {
    m_rigidBody.emplace_back(body);
    m_vInitPos.push_back(body->transform().localPosition());
    m_qInitRot.push_back(body->transform().localRotation());
  }
  RegisterMessage("OnDelete", [this] { OnDelete(); });
}

void PFXRigidbody::Throw(platform::RigidBody& body) {
  platform::RandomSource& random = platform::GameRandom();
  body.SetUseGravity(true);
  body.SetKinematic(false);
  // Separate statements fix the order of the random draws. The push is at most 39 sideways, to
  // either side, and 100 to 149 upwards.
  const float x = UnitCircleX();
  const int a = random.RangeInclusive(30, 39);
  const int b = random.RangeInclusive(100, 149);
  body.AddRelativeForce({x * static_cast<float>(a), static_cast<float>(b), 0});
}

void PFXRigidbody::Rest(platform::RigidBody& body, platform::Vec3 vPos, float qRot) {
  body.SetUseGravity(false);
  body.SetKinematic(true);
  body.transform().SetLocalPosition(vPos);
  body.transform().SetLocalRotation(qRot);
}

void PFXRigidbody::OnEnable() {
  for (const auto& each : m_rigidBody) {
    if (platform::RigidBody* body = each.get()) {
      Throw(*body);
    }
  }
  Invoke(deleteTime, [this] { OnDelete(); });
}

void PFXRigidbody::OnDisable() {
  // The pending return is dropped with the component's other delayed calls.
  for (std::size_t i = 0; i < m_rigidBody.size(); ++i) {
    if (platform::RigidBody* body = m_rigidBody[i].get()) {
      Rest(*body, m_vInitPos[i], m_qInitRot[i]);
    }
  }
}
