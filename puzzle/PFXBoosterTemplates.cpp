/*
 * Builds the booster effects in code and registers each builder under the path that the effect's
 * Create takes from the pool. The pet-delete effect and the bottle are driven by clip events, so
 * they get a child with an animator and a PFXAnimation. The carrier gets a sprite alone, since its
 * own routine moves it.
 */
#include "puzzle/PFXBoosterTemplates.h"

#include <string>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/World.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PFXBoosterChangePos.h"
#include "puzzle/PFXBoosterMoveInc.h"
#include "puzzle/PFXBoosterPetDelete.h"

namespace {

using platform::GameObject;

// Length of the rescue clip in seconds; its events fall at 0.3 and 0.6.
constexpr float kRescueTime = 0.6f;
// When the moves are added, counted from the start of the clip; 0.6 seconds then remain until the
// bottle goes.
constexpr float kBottleTime = 0.8f;
// The bottle pours the moves in, one every BOOSTER_MOVE_INC_DELAY, and goes once they are in.
constexpr float kBottleEndTime = 1.4f;

void AddSprite(GameObject& object, const std::string& name, float size) {
  auto& sprite = object.AddComponent<platform::Sprite>();
  sprite.spriteName = name;
  sprite.width = size;
  sprite.height = size;
}

// The child that plays the effect's animation and relays its events to the effect's callbacks.
platform::Animator& AddAnimation(GameObject& root) {
  GameObject& animated = root.world().Create("Animation", &root);
  animated.AddComponent<PFXAnimation>();
  return animated.AddComponent<platform::Animator>();
}

void BuildPetDelete(GameObject& root) {
  root.AddComponent<PFXBoosterPetDelete>();
  platform::Animator& animator = AddAnimation(root);
  AddSprite(animator.gameObject(), "Fx-Booster-0", 80);
  // This clip has no events, so nothing is deleted or returned until the trigger is set.
  animator.AddClip({"Fly", 1, true, {}, ""});
  animator.AddClip({PFXBoosterPetDelete::kTrigger,
                    kRescueTime,
                    false,
                    {{kRescueTime / 2, "OnEvent_1", {}}, {kRescueTime, "OnEvent_2", {}}},
                    ""});
  // Clip, condition and the trigger set by Run share one constant; they must stay equal or the
  // rescue clip is not reached.
  animator.AddTransition({"", PFXBoosterPetDelete::kTrigger,
                          platform::AnimatorTransition::Condition::Trigger,
                          PFXBoosterPetDelete::kTrigger});
}

void BuildChangePos(GameObject& root) {
  root.AddComponent<PFXBoosterChangePos>();
  AddSprite(root, "Fx-Booster-1 (Particle)", 80);
}

void BuildMoveInc(GameObject& root) {
  root.AddComponent<PFXBoosterMoveInc>();
  platform::Animator& animator = AddAnimation(root);
  AddSprite(animator.gameObject(), "Fx-Booster-2 (MoveBottle)", 140);
  // The bottle has one clip and no transition, so its Create shows the object without setting a
  // trigger.
  animator.AddClip({"Show",
                    kBottleEndTime,
                    false,
                    {{kBottleTime, "OnEvent_1", {}}, {kBottleEndTime, "OnEvent_2", {}}},
                    ""});
}

}  // namespace

void RegisterBoosterFxTemplates(platform::TemplateRegistry& registry) {
  registry.Register(PFXBoosterPetDelete::kPath, BuildPetDelete);
  registry.Register(PFXBoosterChangePos::kPath, BuildChangePos);
  registry.Register(PFXBoosterMoveInc::kPath, BuildMoveInc);
}
