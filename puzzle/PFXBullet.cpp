/*
 * Delivers a hit in two stages: a beam that stretches to the cell, then a second effect on the
 * cell. Launch aims a pooled instance, gives the hit to its PFXAnimation and sets the height tween
 * going. The messages registered in Awake mark the tween's end and lead to OnEndTweenHeight, which
 * takes the hit out again and passes it to the next effect. The hit is moved at every step, so the
 * cell's wait count is raised once for the whole chain.
 */
#include "puzzle/PFXBullet.h"

#include <cmath>
#include <utility>
#include <vector>

#include "framework/GPoolManager.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PFXAnimation.h"

namespace {

// The beam's height: the distance from its parent to the cell, rounded up to a whole number.
float BeamLength(const platform::GameObject* parent, const PBlockSlot* slot) {
  if (slot == nullptr) {
    return 0;
  }
  const platform::Vec3 from =
      parent != nullptr ? parent->transform().localPosition() : platform::Vec3{};
  // Both positions are local, so parent and cell must share a coordinate space. An offset of (30,
  // 40) gives 50, and a distance of 50.2 gives 51.
  return std::ceil((slot->transform().localPosition() - from).Length());
}

}  // namespace

PFXBullet* PFXBullet::Create(std::string_view path, platform::GameObject* parent, PBlockSlot* slot,
                             int nValue, PFXLand onLand) {
  return Launch(path, parent, PFXLanding(slot, std::move(onLand)), nValue);
}

// Takes the hit by value: when no beam can be made, the landing is destroyed with the call and its
// Cancel lowers the cell's count, so the level does not go on waiting.
PFXBullet* PFXBullet::Launch(std::string_view path, platform::GameObject* parent,
                             PFXLanding landing, int nValue) {
  platform::GameObject* root = PFXEffect::TakeRoot(path, parent);
  if (root == nullptr) {
    return nullptr;
  }
  PFXBullet* beam = root->GetComponentInChildren<PFXBullet>(true);
  if (beam == nullptr) {
    platform::DebugLog::Error("PFXBullet: the template " + std::string(path) + " is no beam");
    // The instance is already out of the pool and no caller will learn of it, so it is given back
    // here.
    GPoolManager::Inst().Delete(*root);
    return nullptr;
  }
  beam->Cache();
  // Read before the landing is moved into the animation, because a moved-from landing has no cell.
  PBlockSlot* slot = landing.slot();
  if (platform::LookAt* look = beam->lookAtTarget.get()) {
    look->SetTarget(slot != nullptr ? &slot->gameObject() : nullptr);
  }
  if (PFXAnimation* animation = beam->fxAnimation.get()) {
    animation->Prepare(*root, parent, std::move(landing), nValue);
  }
  if (platform::Tween* tween = beam->tweenHeight.get()) {
    tween->to = BeamLength(parent, slot);
    tween->Play();
  }
  root->SetActive(true);
  return beam;
}

// Looks the components up once per instance; later launches of the same pooled object reuse them.
void PFXBullet::Cache() {
  if (std::exchange(m_IsCached, true)) {
    return;
  }
  platform::GameObject& root = gameObject();
  lookAtTarget = root.GetComponentInChildren<platform::LookAt>(true);
  fxAnimation = root.GetComponentInChildren<PFXAnimation>(true);
  m_animator = root.GetComponentInChildren<platform::Animator>(true);
  std::vector<platform::Tween*> tweens;
  root.GetComponentsInChildren(tweens, true);
  for (platform::Tween* tween : tweens) {
    // Other tweens may sit on the template; the first one that drives the height is taken.
    if (tween->property() == platform::Tween::Property::Height) {
      tweenHeight = tween;
      break;
    }
  }
}

// The names must match those that the templates' tweens send; each picks its own trigger and hit
// effect.
void PFXBullet::Awake() {
  RegisterMessage("OnEndTweenHeightZombie", [this] {
    OnEndTweenHeight("Making Ice Thunder Arrived", "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-2");
  });
  RegisterMessage("OnEndTweenHeightUnicorn", [this] {
    OnEndTweenHeight("Unicorn Thunder Arrived", "Prefabs/Fx/Block/Unicorn/Fx-Unicorn-2");
  });
  RegisterMessage("OnEndTweenHeightUnicornSpecial", [this] {
    OnEndTweenHeight("Unicorn_B_R Thunder Arrived",
                     "Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-2");
  });
}

void PFXBullet::OnEndTweenHeight(std::string_view trigger, std::string_view hitPath) {
  if (platform::Animator* animator = m_animator.get()) {
    animator->SetTrigger(trigger);
  }
  PFXAnimation* animation = fxAnimation.get();
  if (animation == nullptr) {
    return;
  }
  PBlockSlot* slot = animation->blockSlot();
  PFXLanding landing = animation->TakeLanding();
  // Without a cell no hit effect is made, and the hit ends with the local landing.
  if (slot != nullptr) {
    PFXAnimation::Launch(hitPath, &slot->gameObject(), std::move(landing), animation->value);
  }
}
