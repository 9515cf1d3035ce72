/*
 * Fills the registry with one builder per effect path, grouped by kind of effect, and
 * RegisterFxTemplates calls the groups in turn. A builder works on an empty root: it adds a sprite
 * and the effect's components and, for the animated kinds, a child that plays the clips. The
 * builders run after registration has returned, so they capture their paths and event names by
 * value. A built effect moves on by names alone: a clip event or a finished tween sends a message,
 * and a trigger named like a state starts that state. A name changed here must therefore change at
 * its sender or receiver too.
 */
#include "puzzle/PFXTemplates.h"

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/LookAt.h"
#include "platform/RigidBody.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PFXArrow.h"
#include "puzzle/PFXBullet.h"
#include "puzzle/PFXBulletEx.h"
#include "puzzle/PFXRigidbody.h"
#include "puzzle/PFXScore.h"

namespace {

using platform::AnimationClip;
using platform::GameObject;

constexpr const char* kPlay = "Play";
constexpr const char* kDestroy = "OnAnimationDestroy";
// The length of a one-shot clip, and so also the time of the destroy event that closes it.
constexpr float kLength = 0.3f;
// How long a beam takes to grow to its full height. It is separate from the clip lengths, since
// the beam's idle clip loops while it grows.
constexpr float kBeamTime = 0.15f;

// One state an effect's animation plays, entered first or by its trigger.
struct State {
  // Serves as the clip's name and as the trigger that starts it, so one string must match in both
  // roles.
  std::string name;
  float length = kLength;
  bool loop = false;
  std::vector<AnimationClip::Event> events;
};

// Makes a square sprite and returns it, so a caller can still change one side, as RegisterBeam
// does with the height.
platform::Sprite& AddSprite(GameObject& object, const std::string& name, float size) {
  auto& sprite = object.AddComponent<platform::Sprite>();
  sprite.spriteName = name;
  sprite.width = size;
  sprite.height = size;
  return sprite;
}

// The child that plays the effect's animation, with the effect's event receiver.
void AddAnimation(GameObject& root, const std::vector<State>& states) {
  GameObject& animated = root.world().Create("Animation", &root);
  auto& animator = animated.AddComponent<platform::Animator>();
  for (const State& state : states) {
    // The order of the states matters: the one meant to play from the start has to come first in
    // the list.
    animator.AddClip({state.name, state.length, state.loop, state.events, ""});
    animator.AddTransition(
        {"", state.name, platform::AnimatorTransition::Condition::Trigger, state.name});
  }
  // The receiver sits on the animator's own object, not on the root, because that is where the
  // clip events are raised.
  animated.AddComponent<PFXAnimation>();
}

// An effect that plays once: its events at the given times, then its return to the pool.
State OneShot(std::vector<AnimationClip::Event> events = {}) {
  // The destroy event goes in at the clip's very end, after the given ones. With a hit at 0.15 the
  // list reads 0.15 hit, 0.3 destroy. A given event must not be later than kLength, or it would
  // fall after the clip.
  events.push_back({kLength, kDestroy, {}});
  return {kPlay, kLength, false, std::move(events)};
}

// The sprite name is the last part of the path: "Prefabs/Fx/Block/Bomb/Fx-Bomb" gives "Fx-Bomb".
// For a path without a slash, rfind returns npos, which wraps to 0 when 1 is added, so the whole
// path is used.
std::string Picture(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

void RegisterAnimation(platform::TemplateRegistry& registry, const std::string& path,
                       std::vector<AnimationClip::Event> events = {}) {
  registry.Register(path, [path, events](GameObject& root) {
    AddSprite(root, Picture(path), 70);
    AddAnimation(root, {OneShot(events)});
  });
}

// A bolt that fires its beam part way through, or a hit that acts on its cell.
void RegisterEvent(platform::TemplateRegistry& registry, const std::string& path,
                   const char* event) {
  // The event comes at 0.15, half of the clip, which leaves the other 0.15 for the picture to play
  // out before the destroy event.
  RegisterAnimation(registry, path, {{kLength / 2, event, {}}});
}

void RegisterBeam(platform::TemplateRegistry& registry, const std::string& path,
                  const std::string& endEvent, const std::string& arrived) {
  registry.Register(path, [path, endEvent, arrived](GameObject& root) {
    // The beam starts with a width of 20 and no height; the tween below makes it grow.
    AddSprite(root, Picture(path), 20).height = 0;
    root.AddComponent<platform::LookAt>();
    auto& tween = root.AddComponent<platform::Tween>(platform::Tween::Property::Height);
    // Only the start and the duration are set here. The end height is not a property of the
    // template, so it has to be set on the built beam.
    tween.from = 0.0f;
    tween.duration = kBeamTime;
    // Capturing root by reference relies on the tween being a component of root, so that it goes
    // when root goes. The end event is copied, as the builder's own string may be gone by then.
    tween.onFinished = [&root, endEvent] { root.SendMessage(endEvent); };
    // Idle loops without events, so the beam stays until the arrived trigger is set. Only then
    // does the clip with the destroy event run.
    AddAnimation(root,
                 {{"Idle", 1, true, {}}, {arrived, kLength, false, {{kLength, kDestroy, {}}}}});
    root.AddComponent<PFXBullet>();
  });
}

void RegisterBullet(platform::TemplateRegistry& registry, const std::string& path,
                    const std::string& arrived) {
  registry.Register(path, [path, arrived](GameObject& root) {
    AddSprite(root, Picture(path), 30);
    root.AddComponent<PFXBulletEx>();
    // Fly loops for as long as the flight takes. The arrived clip then sends the zombie hit at
    // 0.15 and the destroy event at 0.3.
    AddAnimation(root, {{"Fly", 1, true, {}},
                        {arrived,
                         kLength,
                         false,
                         {{kLength / 2, "OnAnimationZombieHit", {}}, {kLength, kDestroy, {}}}}});
  });
}

void RegisterDebris(platform::TemplateRegistry& registry, const std::string& path) {
  registry.Register(path, [path](GameObject& root) {
    // A burst has no animation child and so no destroy event from a clip; its end is left to this
    // component.
    root.AddComponent<PFXRigidbody>();
    constexpr int kPieces = 4;
    for (int i = 0; i < kPieces; ++i) {
      GameObject& piece = root.world().Create("Piece" + std::to_string(i), &root);
      // The pieces form a two by two grid around the root: 0 at (-15, -15), 1 at (15, -15), 2 at
      // (-15, 15) and 3 at (15, 15). The row needs the integer division before the cast.
      piece.transform().SetLocalPosition(
          {static_cast<float>(i % 2) * 30 - 15, static_cast<float>(i / 2) * 30 - 15, 0});
      // Tilts the pieces by -20, -5, 10 and 25, so that they don't look alike although they share
      // one picture.
      piece.transform().SetLocalRotation(static_cast<float>(i) * 15 - 20);
      AddSprite(piece, Picture(path) + " Piece", 30);
      piece.AddComponent<platform::RigidBody>();
    }
  });
}

void RegisterScore(platform::TemplateRegistry& registry) {
  registry.Register(PFXScore::kPath, [](GameObject& root) {
    auto& score = root.AddComponent<PFXScore>();
    GameObject& text = root.world().Create("Label", &root);
    // The component writes its number through this pointer, so the label has to exist before a
    // score is shown.
    score.uiLabelValue = &text.AddComponent<platform::Label>();
    // The score stays for 1 instead of the usual 0.3, and its destroy event moves to the end of
    // that longer clip.
    AddAnimation(root, {{kPlay, 1, false, {{1, kDestroy, {}}}}});
  });
}

void RegisterArrow(platform::TemplateRegistry& registry) {
  registry.Register(PFXArrow::kPath, [](GameObject& root) {
    AddSprite(root, "Fx-Arrow", 40);
    root.AddComponent<PFXArrow>();
  });
}

void RegisterUnicorn(platform::TemplateRegistry& registry) {
  const std::string sweep = "Prefabs/Fx/Block/Unicorn/Fx-Unicorn-";
  // A chain of three: the bolt sends its event half way, the beam sends its own when it has grown,
  // and the hit then acts on the block. The second chain below has the same shape with its own
  // event names.
  RegisterEvent(registry, PFXAnimation::kUnicornBoltPath, "OnAnimationUnicornBullet");
  RegisterBeam(registry, PFXAnimation::kUnicornBeamPath, "OnEndTweenHeightUnicorn",
               "Unicorn Thunder Arrived");
  RegisterEvent(registry, sweep + "2", "OnAnimationUnicornDeleteBlock");
  const std::string convert = "Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-";
  RegisterEvent(registry, PFXAnimation::kUnicornSpecialBoltPath, "OnAnimationUnicornBulletSpecial");
  RegisterBeam(registry, PFXAnimation::kUnicornSpecialBeamPath, "OnEndTweenHeightUnicornSpecial",
               "Unicorn_B_R Thunder Arrived");
  RegisterEvent(registry, convert + "2", "OnAnimationUnicornChangeBlock");
  RegisterEvent(registry, "Prefabs/Fx/Bonus/Fx BonusBlock Show", "OnAnimationUnicornChangeBlock");
}

// The effects a blast shows at its source: rockets, bands and crosses in each pet colour, and the
// two bombs. Nothing waits on them; they end by themselves.
void RegisterBlasts(platform::TemplateRegistry& registry) {
  // Five effects for each of the six colours, two rockets, two bands and a cross, make 30
  // templates; the two bombs have no colour and bring them to 32.
  constexpr int kColours = 6;
  const std::string block = "Prefabs/Fx/Block/";
  for (int colour = 1; colour <= kColours; ++colour) {
    const std::string value = std::to_string(colour);
    for (const char* tail : {"-Hor", "-Ver"}) {
      RegisterAnimation(registry, block + "Rocket/Fx-Block-" + value + tail);
    }
    for (const char* tail : {"-HorB", "-VerB"}) {
      RegisterAnimation(registry, block + "Bomb_Rocket/Fx-Block-" + value + tail);
    }
    RegisterAnimation(registry, block + "Cross/Fx-Block-" + value + "-Cross");
  }
  RegisterAnimation(registry, block + "Bomb/Fx-Bomb");
  RegisterAnimation(registry, block + "Bomb/Fx-Bomb_Bomb");
}

void RegisterZombie(platform::TemplateRegistry& registry) {
  RegisterEvent(registry, "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-0", "OnAnimationZombieBullet");
  RegisterBeam(registry, PFXAnimation::kZombieBeamPath, "OnEndTweenHeightZombie",
               "Making Ice Thunder Arrived");
  RegisterEvent(registry, "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-2", "OnAnimationZombieHit");
  RegisterBullet(registry, "Prefabs/Fx/Zombie/Zombie-2/Fx-ZombieBullet (Skull)",
                 "ZombieBullet Arrived");
  RegisterBullet(registry, "Prefabs/Fx/Zombie/Zombie-3/Fx-ZombieBullet (HP)",
                 "ZombieBullet(HP) Arrived");
  // Healing sends nothing but the destroy event, unlike the bullet it belongs to, which sends a
  // hit on arrival.
  RegisterAnimation(registry, "Prefabs/Fx/Zombie/Zombie-3/Fx-ZombieBullet (HP) Healing");
}

void RegisterObstacles(platform::TemplateRegistry& registry) {
  const std::string obstacle = "Prefabs/Fx/Obstacles/Fx Obstacle ";
  // These obstacles break into pieces, each with the sprite "<name> Piece", such as "Fx Obstacle
  // Box Piece". The ones in the next list play a single picture instead.
  for (const char* name :
       {"Virus", "SeedBottle", "VirusBottle", "Box", "Box2Step-1", "Board", "Shield"}) {
    RegisterDebris(registry, obstacle + name);
  }
  for (const char* name : {"Ice", "Grill", "Bubble"}) {
    RegisterAnimation(registry, obstacle + name);
  }
  // Spelled out in full because this name has a hyphen after "Fx" where the shared prefix has a
  // space.
  RegisterAnimation(registry, "Prefabs/Fx/Obstacles/Fx-Obstacle TimeBomb");
}

}  // namespace

void RegisterFxTemplates(platform::TemplateRegistry& registry) {
  RegisterAnimation(registry, PFXAnimation::kMatchPath);
  RegisterScore(registry);
  RegisterArrow(registry);
  RegisterUnicorn(registry);
  RegisterBlasts(registry);
  RegisterZombie(registry);
  RegisterObstacles(registry);
}
