#pragma once

#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/RigidBody.h"
#include "platform/Vector.h"
#include "puzzle/PFXEffect.h"

// A burst of debris: each time it is shown its pieces fall under gravity after a random push up
// and sideways, and after its delete time it goes back to the pool; hidden, its pieces stand
// still again at the poses they had when the effect was first made.
class PFXRigidbody : public PFXEffect {
 public:
  float deleteTime = 0;

  // The debris of the template under the parent; none when the template does not exist.
  static PFXRigidbody* Create(std::string_view path, platform::GameObject* parent,
                              float fDeleteTime);

  // A piece set flying: it falls under gravity after a random push up and sideways.
  static void Throw(platform::RigidBody& body);
  // A piece stopped and put back at its pose.
  static void Rest(platform::RigidBody& body, platform::Vec3 vPos, float qRot);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDelete() { ReturnToPool(); }

  std::vector<platform::Ref<platform::RigidBody>> m_rigidBody;
  std::vector<platform::Vec3> m_vInitPos;
  std::vector<float> m_qInitRot;
};
