/*
 * Builds the side battle's objects in code. RegisterRandomSkillTemplates ties each prefab path of
 * the manager to a builder that fills a root object with sprites, animators and components, and
 * BuildRandomSkillGround makes the places they stand on. Animators and battle meet through names:
 * a trigger starts a clip, and an event inside the clip reaches the component beside the animator,
 * which calls the manager.
 */
#include "puzzle/PRandomSkillTemplates.h"

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PRandomSkillManager.h"
#include "puzzle/PRandomSkillPetAni.h"
#include "puzzle/PRandomSkillRewardRndPet.h"
#include "puzzle/PRandomSkillZombie.h"
#include "puzzle/PRandomSkillZombieAni.h"

namespace {

using platform::AnimationClip;
using platform::GameObject;
using Trigger = platform::AnimatorTransition::Condition;

constexpr int kColours = 6;
constexpr float kActorSize = 64;
constexpr float kAppearTime = 0.4f;
constexpr float kAttackTime = 0.5f;
// Counted from the start of the strike clip, so it has to stay below kAttackTime for the event to
// fall inside the clip.
constexpr float kAttackLands = 0.3f;
constexpr float kHitTime = 0.4f;
constexpr float kEffectTime = 0.5f;
constexpr float kPulseTime = 0.3f;
constexpr float kPlaceApart = 110;

platform::Sprite& AddSprite(GameObject& object, const std::string& name, float width,
                            float height) {
  auto& sprite = object.AddComponent<platform::Sprite>();
  sprite.spriteName = name;
  sprite.width = width;
  sprite.height = height;
  return sprite;
}

GameObject& Child(GameObject& parent, const std::string& name, platform::Vec3 at = {}) {
  GameObject& child = parent.world().Create(name, &parent);
  child.transform().SetLocalPosition(at);
  return child;
}

// A state of a clip entered by the trigger of its name, going back to idle when it has played.
void AddTriggered(platform::Animator& animator, const std::string& state, float length,
                  std::vector<AnimationClip::Event> events, const std::string& next) {
  // The fields are name, length, loop, events and next state. An empty next names no state to go
  // on to, as for the dying zombie.
  animator.AddClip({state, length, false, std::move(events), next});
  // The state's name is its trigger's name too, so whoever sets the trigger must use the same
  // constant.
  animator.AddTransition({"", state, Trigger::Trigger, state});
}

void BuildZombie(GameObject& root) {
  auto& zombie = root.AddComponent<PRandomSkillZombie>();
  GameObject& animation = Child(root, "Animation");
  AddSprite(animation, "RandomSkill Zombie", kActorSize, kActorSize);
  auto& animator = animation.AddComponent<platform::Animator>();
  // Appear is added first and gets no trigger here. Its event sits at the clip's end, 0.4 s, so
  // the battle hears of it when the zombie has fully appeared.
  animator.AddClip({"Appear",
                    kAppearTime,
                    false,
                    {{kAppearTime, PRandomSkillZombieAni::kAppearEvent, {}}},
                    "Idle"});
  animator.AddClip({"Idle", 1, true, {}, ""});
  AddTriggered(animator, PRandomSkillZombie::aniName[0], kHitTime, {}, "Idle");
  // Unlike the hit, death names no next state, so the zombie does not go back to Idle.
  AddTriggered(animator, PRandomSkillZombie::aniName[1], kHitTime, {}, "");
  animation.AddComponent<PRandomSkillZombieAni>();
  zombie.animator = animator;
  // The bar hangs 40 below the centre: half the actor size, 32, plus a gap of 8.
  GameObject& bar = Child(root, "Progress (HP)", {0, -kActorSize / 2 - 8, 0});
  AddSprite(bar, "RandomSkill HP", kActorSize, 10);
  zombie.progHP = bar.AddComponent<platform::ProgressBar>();
  zombie.progHP->leftAligned = true;
}

void BuildPet(GameObject& root, int colour) {
  GameObject& animation = Child(root, "Animation");
  AddSprite(animation, "Pet" + std::to_string(colour), kActorSize, kActorSize);
  auto& animator = animation.AddComponent<platform::Animator>();
  animator.AddClip({"Idle", 1, true, {}, ""});
  // The event comes at 0.3 s of 0.5 s, so the strike lands while the pet still moves and the last
  // 0.2 s play out before Idle.
  AddTriggered(animator, PRandomSkillPetAni::kAttackTrigger, kAttackTime,
               {{kAttackLands, PRandomSkillPetAni::kAttackEvent, {}}}, "Idle");
  animation.AddComponent<PRandomSkillPetAni>().ani = animator;
}

// An effect that plays once and goes back to the pool.
void BuildOneShot(GameObject& root, const std::string& sprite, float size) {
  GameObject& animation = Child(root, "Animation");
  AddSprite(animation, sprite, size, size);
  animation.AddComponent<PFXAnimation>();
  // The event stands at the clip's end, so the effect is not given back before it has played
  // whole.
  animation.AddComponent<platform::Animator>().AddClip(
      {"Play", kEffectTime, false, {{kEffectTime, "OnAnimationDestroy", {}}}, ""});
}

// The reward: it hovers while it flies, then its change animation converts the pet.
void BuildRewardRndPet(GameObject& root) {
  GameObject& animation = Child(root, "Animation");
  AddSprite(animation, "Fx RndSkill (RndPet)", 60, 60);
  animation.AddComponent<PFXAnimation>();
  auto& animator = animation.AddComponent<platform::Animator>();
  // Fly loops, so the effect keeps hovering however long the flight takes, until the change
  // trigger.
  animator.AddClip({"Fly", 1, true, {}, ""});
  // The event comes at 0.25 s, halfway through the clip, so the pet changes while the effect is
  // still playing.
  AddTriggered(animator, PRandomSkillRewardRndPet::kChangeTrigger, kEffectTime,
               {{kEffectTime / 2, PRandomSkillRewardRndPet::kChangeEvent, {}}}, "");
  animation.AddComponent<PRandomSkillRewardRndPet>().ani = animator;
}

}  // namespace

void RegisterRandomSkillTemplates(platform::TemplateRegistry& registry) {
  registry.Register(PRandomSkillManager::kZombiePath, BuildZombie);
  for (int colour = 1; colour <= kColours; ++colour) {
    // The colour is captured by value because the builder can run long after the loop variable is
    // gone.
    registry.Register(PRandomSkillManager::kPetPathPrefix + std::to_string(colour),
                      [colour](GameObject& root) { BuildPet(root, colour); });
  }
  registry.Register(PRandomSkillManager::kLastAttackPath,
                    [](GameObject& root) { BuildOneShot(root, "Fx LastAttack", 200); });
  registry.Register(PRandomSkillManager::kZombieDamagePath, [](GameObject& root) {
    BuildOneShot(root, "Fx RndSkill (Zombie Damage)", 70);
  });
  registry.Register(PRandomSkillManager::kRewardRndPetPath, BuildRewardRndPet);
}

void BuildRandomSkillGround(GameObject& ground) {
  // This name must stay the last part of the manager's kRootPath, and the places below use its
  // constants for the same reason.
  GameObject& battle = Child(ground, "Random Skill");
  auto& pulse = battle.AddComponent<platform::Tween>(platform::Tween::Property::Scale);
  pulse.from = platform::Vec3{1.2f, 1.2f, 1};
  pulse.to = platform::Vec3::One();
  pulse.duration = kPulseTime;
  Child(battle, PRandomSkillManager::kPetPlace, {-kPlaceApart, 0, 0});
  Child(battle, PRandomSkillManager::kZombiePlace, {kPlaceApart, 0, 0});
  // The damage place is 42 above the zombie's: half the actor size, 32, plus 10.
  Child(battle, PRandomSkillManager::kDamagePlace, {kPlaceApart, kActorSize / 2 + 10, 0});
}
