#pragma once

#include "platform/Object.h"
#include "platform/RigidBody.h"
#include "platform/Vector.h"
#include "puzzle/PFXEffect.h"

// The body that carries a killed block off the board. It is added to a block on first use and
// stays switched off until the block is destroyed by a hit; while it is on, the block counts as
// busy. It flies for its delete time, or until the level cancels its effects, and then takes the
// block back to the pool.
class PBlockItemDebris : public PFXEffect {
 public:
  float deleteTime = 0;  // seconds the block flies before it goes back to the pool

  // Throws the block, already out of its cell, off the board.
  void Fly();

 protected:
  void OnDisable() override;

 private:
  platform::RigidBody& Body();

  platform::Ref<platform::RigidBody> m_body;
  platform::Vec3 m_vInitPos;
  float m_qInitRot = 0;
};
