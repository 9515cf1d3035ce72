/*
 * Flies a pooled arrow to a slot. Create sets target, flight and landing before activation, Update
 * advances the flight each frame, and Arrive runs the callbacks once and returns the arrow to the
 * pool.
 */
#include "puzzle/PFXArrow.h"

#include <utility>

#include "platform/Engine.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"

PFXArrow* PFXArrow::Create(platform::GameObject* parent, PBlockSlot* slot, Landing landing) {
  if (slot == nullptr) {
    return nullptr;
  }
  platform::GameObject* root = TakeRoot(kPath, parent);
  if (root == nullptr) {
    return nullptr;
  }
  PFXArrow& arrow = Find<PFXArrow>(*root);
  arrow.goRoot = root;
  arrow.m_slotTarget = slot;
  arrow.m_flight.Restart();
  arrow.m_landing = std::move(landing);
  root->SetActive(true);
  return &arrow;
}

void PFXArrow::Update() {
  PBlockSlot* target = m_slotTarget.get();
  // If the target slot disappears during the flight, the arrow ends without calling its landing
  // callbacks.
  if (target == nullptr) {
    ReturnToPool();
    return;
  }
  const float deltaTime = platform::Engine::Current().time().deltaTime();
  if (m_flight.Step(transform(), target->transform().position(), deltaTime)) {
    Arrive(*target);
  }
}

void PFXArrow::Arrive(PBlockSlot& slot) {
  // A local owns the callbacks while they run. The report comes first, even for an empty cell, and
  // the block is read afterwards, so the hit sees any change the report made.
  const Landing landing = std::move(m_landing);
  if (landing.report) {
    landing.report(slot);
  }
  if (PBlockItem* block = slot.item(); block != nullptr && landing.hit) {
    landing.hit(*block);
  }
  ReturnToPool();
}
