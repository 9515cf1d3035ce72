/*
 * Flies a hit to a cell and then leaves the rest to the animation. Launch resets a pooled bullet
 * and moves the hit into its PFXAnimation. Update steps the flight towards the cell's current
 * position and, on arrival, sets the trigger given at launch. m_IsMoving joins the two: Launch
 * sets it and arrival clears it.
 */
#include "puzzle/PFXBulletEx.h"

#include <utility>

#include "platform/Engine.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PFXAnimation.h"

PFXBulletEx* PFXBulletEx::Create(std::string_view path, platform::GameObject* parent,
                                 PBlockSlot* slot, std::string strTrigger, int nValue,
                                 PFXLand onLand) {
  return Launch(path, parent, PFXLanding(slot, std::move(onLand)), std::move(strTrigger), nValue);
}

PFXBulletEx* PFXBulletEx::Launch(std::string_view path, platform::GameObject* parent,
                                 PFXLanding landing, std::string strTrigger, int nValue) {
  platform::GameObject* root = TakeRoot(path, parent);
  if (root == nullptr) {
    return nullptr;
  }
  PFXBulletEx& bullet = Find<PFXBulletEx>(*root);
  if (!std::exchange(bullet.m_IsCached, true)) {
    bullet.m_animator = root->GetComponentInChildren<platform::Animator>(true);
  }
  bullet.goRoot = root;
  // Taken before the landing is moved away, which would leave it without a cell.
  bullet.m_slotTarget = landing.slot();
  // A reused bullet still holds the step its last flight had built up and would otherwise start at
  // that speed.
  bullet.m_flight.Restart();
  bullet.m_strTrigger = std::move(strTrigger);
  bullet.m_IsMoving = true;
  if (PFXAnimation* animation = root->GetComponentInChildren<PFXAnimation>(true)) {
    animation->Prepare(*root, parent, std::move(landing), nValue);
  }
  root->SetActive(true);
  return &bullet;
}

void PFXBulletEx::Update() {
  if (!m_IsMoving) {
    return;
  }
  const PBlockSlot* target = m_slotTarget.get();
  if (target == nullptr) {
    ReturnToPool();  // the cell has gone: the hit can never land
    return;
  }
  const float deltaTime = platform::Engine::Current().time().deltaTime();
  if (!m_flight.Step(transform(), target->transform().position(), deltaTime)) {
    return;
  }
  // Cleared so that later frames neither move the bullet nor set the trigger again.
  m_IsMoving = false;
  if (platform::Animator* animator = m_animator.get()) {
    animator->SetTrigger(m_strTrigger);
  }
}
