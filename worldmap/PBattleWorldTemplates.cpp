/*
 * Gives the template registry one builder per object path of the battle world: worlds, pets,
 * zombies, the pet list entry, bars and effects. A builder receives a root object and hangs
 * children, sprites, trigger circles, clips and scripts on it. The parts are tied together by
 * text: child names, clip names, animator parameters and handler names in clip events must match
 * what the scripts use. Small helpers for clips, bodies, priced buttons and bars keep related
 * templates alike.
 */
#include "worldmap/PBattleWorldTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/CircleTrigger2D.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/ParticleEffect.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/AttackRange.h"
#include "worldmap/ChaseRange.h"
#include "worldmap/DestroyObject.h"
#include "worldmap/HudFollowObj.h"
#include "worldmap/PBattle.h"
#include "worldmap/PState.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldSettingManager.h"
#include "worldmap/PetListStatus.h"

namespace {

using platform::AnimationClip;
using platform::AnimatorTransition;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using namespace PUILayout;

constexpr Vec2 kActorSize = {64, 64};
constexpr Vec2 kBackground = {900, 1400};
// Pets and zombies share these clip timings, so neither side gains from a shorter clip. A landing
// moment counts from the start of its clip and has to stay within the clip's length, or the battle
// handler would have no moment to run in.
constexpr float kAttackTime = 0.5f;
constexpr float kAttackLands = 0.25f;
constexpr float kHitTime = 0.3f;
constexpr float kHitLands = 0.1f;
// Serves both as the length of an effect clip and as the moment of its closing event, so the two
// cannot drift apart; particles last twice as long.
constexpr float kEffectTime = 0.4f;
constexpr float kPopupTime = 0.8f;

// --- The worlds ---

// Where actors appear and walk to: the same field in every world, in UI units of the map.
const std::vector<Vec3> kZombieSpawns = {{-280, 300, 0}, {280, 300, 0}, {0, -260, 0}};
const std::vector<Vec3> kPetSpawns = {{-120, 40, 0}, {120, 40, 0}, {0, 160, 0}};
const std::vector<Vec3> kZombieWayPoints = {{-250, 250, 0}, {250, 250, 0}, {-220, -200, 0},
                                            {220, -200, 0}, {0, 60, 0},    {0, 320, 0}};
const std::vector<Vec3> kPetWayPoints = {{-260, 120, 0}, {260, 120, 0}, {-180, -120, 0},
                                         {180, -120, 0}, {0, -40, 0},   {-80, 260, 0},
                                         {80, 260, 0},   {0, 180, 0}};

// Bushes that send a walker elsewhere when it runs into them.
const std::vector<Vec3> kScenery = {{-330, 20, 0}, {330, -40, 0}};
// A little under half the 70-wide bush sprite, so a walker can overlap the sprite's left and right
// edges by 5 before the circles touch.
constexpr float kSceneryRadius = 30;

// Makes one group object and numbers its points from 1 in list order, for example "Spawns (Pet) 1"
// to "Spawns (Pet) 3". An empty list still leaves the group behind, so the groups after it keep
// their child index.
void AddPoints(GameObject& world, const char* group, const std::vector<Vec3>& points) {
  GameObject& parent = Child(world, group);
  for (std::size_t i = 0; i < points.size(); ++i) {
    Child(parent, std::string(group) + " " + std::to_string(i + 1), points[i]);
  }
}

// The four point groups first and the background as the fifth child, where the manager looks.
void BuildWorld(GameObject& root, int worldID) {
  AddPoints(root, "Spawns (Zombie)", kZombieSpawns);
  AddPoints(root, "Spawns (Pet)", kPetSpawns);
  AddPoints(root, "WayPoints (Zombie)", kZombieWayPoints);
  AddPoints(root, "WayPoints(Pet)", kPetWayPoints);
  AddSprite(Child(root, "Background"), "World-" + std::to_string(worldID), kBackground);
  // The bushes come after the background and take child indexes 5 and 6. Built any earlier, they
  // would push the background out of its fifth place.
  for (const Vec3 at : kScenery) {
    GameObject& bush = Child(root, PState::kScenery, at);
    AddSprite(bush, "Bush", {70, 50});
    bush.AddComponent<platform::CircleTrigger2D>(kSceneryRadius).stationary = true;
  }
  // Added last, when the point groups, background and bushes are already in place under the root.
  root.AddComponent<PWorldSettingManager>(worldID);
}

// --- The actors ---

void Looping(platform::Animator& animator, const std::string& state) {
  // The clip loops, has no events and names no follow-up state, so only a transition leads out of
  // it.
  animator.AddClip({state, 1, true, {}, ""});
}

// A clip played by the trigger of the same name from any state, back to idle when it has played.
void Triggered(platform::Animator& animator, const std::string& state, const std::string& trigger,
               float length, std::vector<AnimationClip::Event> events) {
  // Both kinds of triggered clip fall back to "Idle", so an animator using this helper needs a
  // clip of that name.
  animator.AddClip({state, length, false, std::move(events), "Idle"});
  animator.AddTransition({"", state, AnimatorTransition::Condition::Trigger, trigger});
}

// The state is entered from any other while the flag is 1, but left for "Idle" only from the state
// itself. Clearing isWalk during an attack therefore does not cut the attack short.
void BoolState(platform::Animator& animator, const std::string& state, const std::string& flag) {
  Looping(animator, state);
  animator.AddTransition({"", state, AnimatorTransition::Condition::Bool, flag, 1});
  animator.AddTransition({state, "Idle", AnimatorTransition::Condition::Bool, flag, 0});
}

// The actor's look with its animator and battle side: the attack clip rolls the attack, the hit
// clip (played only after a roll that passed) lands it, and each one's end settles the state.
GameObject& AddBody(GameObject& root, const std::string& sprite, const char* attackEvent,
                    const char* hitEvent) {
  // The sprite, animator and PBattle all sit on this child and not on the root, because clip
  // events call handlers on the animator's own object. The two event arguments are PBattle method
  // names as text: renaming a method means changing them too.
  GameObject& body = Child(root, "Body");
  AddSprite(body, sprite, kActorSize);
  auto& animator = body.AddComponent<platform::Animator>();
  Looping(animator, "Idle");
  BoolState(animator, "Walk", "isWalk");
  // The attack handler runs at 0.25, halfway through the clip, and StateChange at 0.5, exactly at
  // its end. The order matters: the roll has to come before the state is settled.
  Triggered(animator, "Attack", "Trigger(Attack)", kAttackTime,
            {{kAttackLands, attackEvent, {}}, {kAttackTime, "StateChange", {}}});
  // Landing at 0.1 of 0.3 leaves 0.2 of the clip to play after the damage is dealt.
  Triggered(animator, "Hit", "Trigger(Hit)", kHitTime,
            {{kHitLands, hitEvent, {}}, {kHitTime, "StateChange", {}}});
  body.AddComponent<PBattle>();
  return body;
}

// A pet's attack clip calls OnAttackZombie, while its hit clip calls OnHitPet, since that clip
// plays when the pet is the one struck. Zombies use the mirrored pair.
void BuildPet(GameObject& root, int look) {
  GameObject& body =
      AddBody(root, "BattlePet-" + std::to_string(look), "OnAttackZombie", "OnHitPet");
  // Only pets get this state. It is added to the animator AddBody made, so it shares the "Idle"
  // clip it returns to.
  BoolState(*body.GetComponent<platform::Animator>(), "Infected", "isInfected");
  Child(root, "Fx Location", {0, 16, 0});
  root.AddComponent<platform::CircleTrigger2D>(PState::kBodyRadius);
}

void BuildZombie(GameObject& root, int look) {
  AddBody(root, "BattleZombie-" + std::to_string(look), "OnAttackPet", "OnHitZombie");
  // The hit points share one name, so they can be told apart only by their order under this
  // parent.
  GameObject& points = Child(root, "Location (Fx Hit)");
  for (const Vec3 at : {Vec3{-12, 18, 0}, Vec3{10, 6, 0}, Vec3{0, 24, 0}}) {
    Child(points, "Hit Point", at);
  }
  // The body circle belongs to the root, while each range gets a child with its own circle. Every
  // range script thus sits beside exactly one circle, and contacts with the body, chase and attack
  // areas stay separate.
  root.AddComponent<platform::CircleTrigger2D>(PState::kBodyRadius);
  GameObject& chase = Child(root, "ChaseRange");
  chase.AddComponent<platform::CircleTrigger2D>(ChaseRange::kRadius);
  chase.AddComponent<ChaseRange>();
  GameObject& attack = Child(root, "AttackRange");
  attack.AddComponent<platform::CircleTrigger2D>(AttackRange::kRadius);
  attack.AddComponent<AttackRange>();
}

// --- The pet list entry ---

constexpr Vec2 kEntry = {320, 150};
constexpr Vec2 kEntryButton = {120, 56};
constexpr Look kEntryText = {110, 18};

// A button pair in its usable and unusable look, each with its price.
void AddPricedPair(GameObject& parent, GameObject& entry, const std::string& name, Vec3 at,
                   const char* key, const char* message, platform::Ref<GameObject>& able,
                   platform::Ref<platform::Label>& ablePrice, platform::Ref<GameObject>& disable,
                   platform::Ref<platform::Label>& disablePrice) {
  // Builds both looks at the same spot, named for example "Button (Speed) (Able)" and "Button
  // (Speed) (Disable)", and hands each button and price label back through the reference
  // parameters, so the entry can switch between them.
  for (const bool usable : {true, false}) {
    const std::string look = usable ? " (Able)" : " (Disable)";
    // The unusable look takes the press and does nothing: the price cannot be paid.
    GameObject& button =
        usable
            ? AddPopupButton(parent, entry, name + look, at, key, message, kEntryButton, kEntryText)
            : AddButton(
                  parent, name + look, at, [] {}, kEntryButton, "Button (Disable)");
    // The plain button is given no text key, so its caption is added here. The child must be
    // called "Label", because the next step looks that name up for both looks without a null
    // check.
    if (!usable) {
      AddLabel(button, "Label", {}, key, kEntryText);
    }
    // Raises the caption by 10 to leave room for the icon and price, which sit 14 below the
    // centre.
    button.FindChild("Label")->transform().SetLocalPosition({0, 10, 0});
    platform::Label& price =
        AddIconAmount(button, "Sprite (Clover)", PItemManager::IconSpriteName(PItemManager::Clover),
                      {18, 18}, "Label (Price)", {-20, -14, 0}, {60, 18});
    (usable ? able : disable) = button;
    (usable ? ablePrice : disablePrice) = price;
  }
}

// The sprite and the progress bar share one object; callers keep the returned bar to set its fill.
platform::ProgressBar& AddBar(GameObject& parent, const std::string& name, Vec3 at,
                              const std::string& sprite, Vec2 size) {
  GameObject& bar = Child(parent, name, at);
  AddSprite(bar, sprite, size);
  return bar.AddComponent<platform::ProgressBar>();
}

// Lays out one entry with two alternative halves, Live and Infected, whose bars occupy the same
// place. Each reference the entry script holds is filled here, so a new field in PetListStatus
// needs its object built here too.
void BuildPetList(GameObject& root) {
  auto& entry = root.AddComponent<PetListStatus>();
  entry.Rect = AddSprite(root, PetListStatus::kHealthyFrame, kEntry);
  GameObject& selected = Child(root, "Sprite (Selected)");
  entry.Selected = AddSprite(selected, "Rect_Selected", kEntry);
  entry.Head = AddSprite(Child(Child(root, "PetProfile", {-115, 20, 0}), "Sprite(Head)"),
                         "PetProfile_1", {60, 60});
  entry.LvLabel = AddLabel(root, "Label (Lv)", {-115, -42, 0}, {}, {80, 22});

  GameObject& live = Child(root, "Live");
  entry.Live = live;
  entry.ExpBar = AddBar(live, "ExpBar", {45, 45, 0}, "ExpBar", {200, 14});
  GameObject& statUp = Child(live, "StatUp");
  entry.StatUp = statUp;
  // The buttons hang under StatUp but are given the root as their entry object, since that is
  // where PetListStatus, the owner of the named handlers, sits.
  AddPricedPair(statUp, root, "Button (Attack)", {-20, -25, 0}, "PetList_Attack", "UpAttack",
                entry.StrengthAble, entry.StrengthAlbePrice, entry.StrengthDisAble,
                entry.StrengthDisAlbePrice);
  AddPricedPair(statUp, root, "Button (Speed)", {105, -25, 0}, "PetList_Speed", "UpSpeed",
                entry.SpeedAble, entry.SpeedAlbePrice, entry.SpeedDisAble, entry.SpeedDisAlbePrice);
  // Covers the same strip as the two stat buttons: they span x from -80 to 165, this one from -75
  // to 165. Showing LevelUp and StatUp together would make them overlap.
  GameObject& levelUp = AddPopupButton(live, root, "Button (LevelUp)", {45, -25, 0},
                                       "PetList_LevelUp", "PetLevelUp", {240, 56}, {220, 22});
  entry.LevelUp = levelUp;
  entry.LevelUpLabel = levelUp.FindChild("Label")->GetComponent<platform::Label>();

  GameObject& infected = Child(root, "Infected");
  entry.Infected = infected;
  entry.InfectedBar = AddBar(infected, "InfectedBar", {45, 45, 0}, "InfectBar", {200, 14});
  AddPricedPair(infected, root, "Button (Rescue)", {45, -25, 0}, "PetList_Rescue", "PetRescue",
                entry.RescuePetAble, entry.AlbePrice, entry.RescuePetDisAble, entry.DisAlbePrice);
}

// --- Bars and effects ---

void BuildBar(GameObject& root, const std::string& sprite, float y) {
  // The follower is on the root and the bar on a child, so y remains a fixed offset from the
  // followed point. Health bars use 44 and the infection bar -42, which keeps a pet's two bars
  // apart.
  root.AddComponent<HudFollowObj>();
  AddBar(root, "Bar", {0, y, 0}, sprite, {64, 9});
}

// An effect that plays once where it was put and then goes.
void BuildEffect(GameObject& root, const std::string& sprite, float size) {
  GameObject& animation = Child(root, "Animation");
  AddSprite(animation, sprite, {size, size});
  // Has to share the animator's object, as the clips' DestroyOb event is called there.
  animation.AddComponent<DestroyObject>();
  auto& animator = animation.AddComponent<platform::Animator>();
  animator.AddClip({"Play", kEffectTime, false, {{kEffectTime, "DestroyOb", {}}}, ""});
  // A critical hit switches to this clip by trigger. It carries its own DestroyOb event, because
  // leaving "Play" early means that clip's event is not reached.
  animator.AddClip({"Critical", kEffectTime, false, {{kEffectTime, "DestroyOb", {}}}, ""});
  animator.AddTransition(
      {"", "Critical", AnimatorTransition::Condition::Trigger, "criticalDamage"});
}

void BuildParticles(GameObject& root, const std::string& sprite) {
  root.AddComponent<DestroyObject>();
  GameObject& particles = Child(root, "Particles");
  AddSprite(particles, sprite, {90, 90});
  // Lasts 0.8, twice the 0.4 of the clip effects; there is no animator here, so no clip event ends
  // it.
  particles.AddComponent<platform::ParticleEffect>().duration = kEffectTime * 2;
}

// A number over the hit actor that rises and goes; a miss shows its word instead.
void BuildDamageCount(GameObject& root, const std::string& style, const std::string& key) {
  root.AddComponent<HudFollowObj>();
  GameObject& animation = Child(root, "Animation", {0, 44, 0});
  animation.AddComponent<DestroyObject>();
  platform::Label& label = AddLabel(animation, "Label (Damage)", {}, key, {90, 26});
  // The style is a std::string, so this compares text, not pointers. Only "(pet)" turns the number
  // red; zombie, object and miss popups are white.
  label.color = style == "(pet)" ? platform::Color{1, 0.35f, 0.3f, 1} : platform::Color{1, 1, 1, 1};
  animation.AddComponent<platform::Animator>().AddClip(
      {"Play", kPopupTime, false, {{kPopupTime, "DestroyOb", {}}}, ""});
}

void Register(platform::TemplateRegistry& registry, const std::string& path,
              platform::TemplateRegistry::Builder builder) {
  registry.Register(path, std::move(builder));
}

}  // namespace

void RegisterBattleWorldTemplates(platform::TemplateRegistry& registry) {
  // Ids and looks count from 1, matching the numbers in the paths and sprite names. The lambdas
  // capture them by value, because the registry keeps the builders after the loop variable is
  // gone.
  for (int id = 1; id <= PWorldMapArea::WorldCount(); ++id) {
    Register(registry, PWorldMapArea::TemplatePath(id),
             [id](GameObject& root) { BuildWorld(root, id); });
  }
  for (int look = 1; look <= PWorldSettingManager::kPetLooks; ++look) {
    Register(registry, PWorldSettingManager::kPetPrefix + std::to_string(look),
             [look](GameObject& root) { BuildPet(root, look); });
  }
  for (int look = 1; look <= PWorldSettingManager::kZombieLooks; ++look) {
    Register(registry, PWorldSettingManager::kZombiePrefix + std::to_string(look),
             [look](GameObject& root) { BuildZombie(root, look); });
  }
  Register(registry, "Prefabs/BattleWorld/Pet List", BuildPetList);
  // Made a std::string because the prefix is a plain character pointer, and two of those cannot be
  // joined with +.
  const std::string fx = PBattle::kFxPrefix;
  Register(registry, fx + "ProgressBar (zombie)",
           [](GameObject& root) { BuildBar(root, "HpBar (zombie)", 44); });
  Register(registry, fx + "ProgressBar (pet)",
           [](GameObject& root) { BuildBar(root, "HpBar (pet)", 44); });
  Register(registry, fx + "ProgressBar (infect)",
           [](GameObject& root) { BuildBar(root, "InfectBar", -42); });
  Register(registry, fx + "Fx Hit", [](GameObject& root) { BuildEffect(root, "Fx Hit", 40); });
  Register(registry, fx + "Fx Damage",
           [](GameObject& root) { BuildEffect(root, "Fx Damage", 40); });
  Register(registry, fx + "Fx ZombieDie",
           [](GameObject& root) { BuildParticles(root, "Fx ZombieDie"); });
  Register(registry, fx + "Fx InfectPet",
           [](GameObject& root) { BuildParticles(root, "Fx InfectPet"); });
  // Capturing the pointer is enough, as string literals live for the whole program. The empty key
  // leaves the label without a fixed text, unlike the miss popup below.
  for (const char* kind : {"(zombie)", "(pet)", "(object)"}) {
    Register(registry, fx + "Fx DamageCount " + kind,
             [kind](GameObject& root) { BuildDamageCount(root, kind, {}); });
  }
  Register(registry, fx + "Fx DamageCount (miss)",
           [](GameObject& root) { BuildDamageCount(root, "(miss)", "Battle_Miss"); });
}
