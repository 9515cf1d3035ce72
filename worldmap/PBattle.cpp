/*
 * Runs a fight between one zombie and one pet, each with its own PBattle. StartBattle places the
 * two, sets their BattleMode and joins both sides. Each side's FixedUpdate then counts down its
 * own cooldown and puts its actor in the attack state; the attack messages decide hit or miss, and
 * the hit messages take the damage. The type field names the target, so the side with Pet is the
 * zombie's. When health runs out, the side that struck ends the battle for both: a zombie is
 * destroyed, a pet is infected.
 */
#include "worldmap/PBattle.h"

#include <string>

#include "platform/Animator.h"
#include "platform/GameRandom.h"
#include "platform/Label.h"
#include "platform/ParticleEffect.h"
#include "platform/ProgressBar.h"
#include "platform/WorldScale.h"
#include "worldmap/HudFollowObj.h"
#include "worldmap/PState.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldSettingManager.h"
#include "worldmap/ZombieState.h"

namespace {

using platform::GameObject;

constexpr int kRolls = 100;  // draws are 0 to 99
constexpr const char* kZombieHitPoints = "Location (Fx Hit)";
constexpr const char* kPetHitPoint = "Fx Location";

PWorldMapManager& Progress() {
  return PWorldMapManager::Inst();
}

std::string Fx(const char* name) {
  return std::string(PBattle::kFxPrefix) + name;
}

void StorePetBattlePosition(const PState& pet, platform::Vec3 at) {
  Progress().SetPetBattleX(pet.stPetID, at.x);
  Progress().SetPetBattleY(pet.stPetID, at.y);
}

void StoreZombieBattlePosition(const ZombieState& zombie, platform::Vec3 at) {
  Progress().SetZombieBattleX(zombie.ZombieID, at.x);
  Progress().SetZombieBattleY(zombie.ZombieID, at.y);
}

void DestroyBar(platform::Ref<GameObject>& bar) {
  if (bar) {
    bar->world().Destroy(*bar);
  }
  bar = nullptr;
}

GameObject* BarOf(const platform::Ref<platform::ProgressBar>& bar) {
  return bar ? &bar->gameObject() : nullptr;
}

}  // namespace

PBattle::PBattle() {
  RegisterMessage("OnAttackZombie", [this] { OnAttackZombie(); });
  RegisterMessage("OnAttackPet", [this] { OnAttackPet(); });
  RegisterMessage("OnHitZombie", [this] { OnHitZombie(); });
  RegisterMessage("OnHitPet", [this] { OnHitPet(); });
  RegisterMessage("StateChange", [this] { StateChange(); });
}

bool PBattle::Roll(int percent) {
  return platform::GameRandom().Range(0, kRolls) <= percent;
}

// Shows the share of health left, so 30 of 120 fills a quarter. A maximum of 0 gives an empty bar
// instead of a division by 0.
void PBattle::ShowBar(GameObject* bar, int hp, int maxHp) {
  platform::ProgressBar* progress =
      bar != nullptr ? bar->GetComponentInChildren<platform::ProgressBar>(true) : nullptr;
  if (progress != nullptr) {
    progress->SetValue(maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f);
  }
}

// The references outlast a battle, so they alone prove nothing: both flags must be set and each
// side must still name the other. Callers rely on this to use both actors and their PBattle
// without null checks.
bool PBattle::BattleOn() const {
  ZombieState* zombie = m_battleZombie.get();
  PState* pet = m_battlePet.get();
  if (zombie == nullptr || pet == nullptr || !zombie->BattleMode || !pet->BattleMode) {
    return false;
  }
  const PBattle* zombieSide = zombie->Battle();
  const PBattle* petSide = pet->Battle();
  return zombieSide != nullptr && petSide != nullptr && zombieSide->P_BATTLEPET() == pet &&
         petSide->P_BATTLEZOMBIE() == zombie;
}

void PBattle::StartBattle(ZombieState& zombie, PState& pet) {
  if (zombie.BattleMode || pet.PTYPE != PState::Type::Pet || pet.IsInfected() || pet.BattleMode) {
    return;
  }
  // Both sides are checked before anything changes, so a battle never begins with only one actor
  // in BattleMode.
  PBattle* petSide = pet.Battle();
  PBattle* zombieSide = zombie.Battle();
  if (petSide == nullptr || zombieSide == nullptr) {
    return;
  }
  zombie.BattleMode = true;
  pet.BattleMode = true;
  const platform::Vec3 at = pet.transform().position();
  const bool fromLeft = zombie.transform().position().x <= at.x;
  const float apart = kSideBySide * platform::kUnitsPerWorldUnit;
  // The pet keeps its place and the zombie is moved level with it, on the side it came from. A
  // zombie from the left then faces right and the pet left.
  zombie.transform().SetPosition({fromLeft ? at.x - apart : at.x + apart, at.y, at.z});
  PActorWalk::Face(zombie.gameObject(), !fromLeft);
  PActorWalk::Face(pet.gameObject(), fromLeft);

  petSide->Join(AttackTartget::Zombie, zombie, pet);
  pet.P_STATE(PState::STATE::Stay);
  StorePetBattlePosition(pet, pet.transform().localPosition());
  zombieSide->Join(AttackTartget::Pet, zombie, pet);
  StoreZombieBattlePosition(zombie, zombie.transform().localPosition());
  zombie.walk.WayPoint = nullptr;
  zombie.Pet = nullptr;
  zombie.Z_STATE(ZombieState::STATE::Stay);
}

void PBattle::Join(AttackTartget target, ZombieState& zombie, PState& pet) {
  type = target;
  m_battlePet = pet;
  m_battleZombie = zombie;
  // Comes after the references are set, since it reads the actor through them.
  GetProgressBar();
}

// Each side makes its own actor's bar and also stores it on that actor, where the opponent's side
// finds it after a hit. If no bar can be made, the battle goes on without one.
void PBattle::GetProgressBar() {
  if (type == AttackTartget::Pet) {
    ZombieState& zombie = *m_battleZombie;
    ProgressBar = HudFollowObj::Create(Fx("ProgressBar (zombie)"), zombie.gameObject());
    zombie.ZombieProgressBar =
        ProgressBar ? ProgressBar->GetComponentInChildren<platform::ProgressBar>(true) : nullptr;
    ShowBar(ProgressBar.get(), zombie.Hp, zombie.MaxHp);
  } else {
    PState& pet = *m_battlePet;
    ProgressBar = HudFollowObj::Create(Fx("ProgressBar (pet)"), pet.gameObject());
    pet.PetProgressBar =
        ProgressBar ? ProgressBar->GetComponentInChildren<platform::ProgressBar>(true) : nullptr;
    ShowBar(ProgressBar.get(), pet.Hp, pet.MaxHp);
  }
}

void PBattle::FixedUpdate() {
  if (type != AttackTartget::Pet && type != AttackTartget::Zombie) {
    return;
  }
  if (!BattleOn()) {
    return;
  }
  // The step that attacks reloads the cooldown and takes nothing off it. With a cooldown of 2 and
  // steps of 0.5, four steps count down and the fifth attacks.
  if (CoolTime <= 0) {
    if (type == AttackTartget::Pet) {
      CoolTime = m_battleZombie->AtkCoolTime;
      m_battleZombie->Z_STATE(ZombieState::STATE::Attack);
    } else {
      CoolTime = m_battlePet->AtkCoolTime;
      m_battlePet->P_STATE(PState::STATE::Attack);
    }
    return;
  }
  CoolTime -= platform::Engine::Current().time().deltaTime();
}

// Acts on the zombie's side only. A blow that lands just puts the pet in the hit state; its health
// is taken in OnHitPet. The defence roll is drawn only after a successful attack roll.
void PBattle::OnAttackPet() {
  if (type != AttackTartget::Pet || !BattleOn()) {
    return;
  }
  PState& pet = *m_battlePet;
  if (Roll(m_battleZombie->AtkPercent) && !Roll(pet.DefencePercent)) {
    pet.P_STATE(PState::STATE::Hit);
  } else {
    DamagePrefabs(0, type, pet.gameObject());
  }
}

void PBattle::OnAttackZombie() {
  if (type != AttackTartget::Zombie || !BattleOn()) {
    return;
  }
  ZombieState& zombie = *m_battleZombie;
  if (Roll(m_battlePet->AtkPercent) && !Roll(zombie.DefencePercnet)) {
    zombie.Z_STATE(ZombieState::STATE::Hit);
  } else {
    DamagePrefabs(0, type, zombie.gameObject());
  }
}

void PBattle::OnHitZombie() {
  if (!BattleOn()) {
    return;
  }
  // The pet's side lands the hit, whichever actor's clip calls it.
  PBattle* handler = m_battlePet->Battle();
  if (handler != this) {
    // This forwards at most once: BattleOn has shown that the pet's side holds the same pet, so
    // there handler equals this.
    handler->OnHitZombie();
    return;
  }
  PState& pet = *m_battlePet;
  ZombieState& zombie = *m_battleZombie;
  const bool critical = Roll(pet.CriticalPercent);
  HitFx(true, GetFxTransform(&zombie, nullptr), critical);
  // A critical hit replaces the attack value. With attack 10 and defence 12 the damage is -2:
  // health stays as it is and the popup shows a miss.
  Damage = (critical ? pet.CritcalAtk : pet.Atk) - zombie.Defence;
  if (Damage > 0) {
    zombie.Hp -= Damage;
  }
  DamagePrefabs(Damage, type, zombie.gameObject());
  ShowBar(BarOf(zombie.ZombieProgressBar), zombie.Hp, zombie.MaxHp);
  // Must come last, because a zombie out of health is destroyed there.
  OnCheckZombieHp();
}

void PBattle::OnHitPet() {
  if (!BattleOn()) {
    return;
  }
  // As in OnHitZombie, one side does the work, here the zombie's, so its type and Damage are used.
  PBattle* handler = m_battleZombie->Battle();
  if (handler != this) {
    handler->OnHitPet();
    return;
  }
  PState& pet = *m_battlePet;
  ZombieState& zombie = *m_battleZombie;
  HitFx(false, GetFxTransform(nullptr, &pet), false);
  Damage = zombie.Atk - pet.Defence;
  if (Damage > 0) {
    pet.Hp -= Damage;
  }
  DamagePrefabs(Damage, type, pet.gameObject());
  ShowBar(BarOf(pet.PetProgressBar), pet.Hp, pet.MaxHp);
  OnCheckPetHp();
}

// A zombie is struck at a random one of its hit points, a pet at a single fixed point. With none
// to be found the result is null, and HitFx then shows nothing.
GameObject* PBattle::GetFxTransform(ZombieState* zombie, PState* pet) const {
  if (zombie != nullptr) {
    GameObject* points = zombie->gameObject().FindChild(kZombieHitPoints);
    if (points == nullptr || points->childCount() == 0) {
      return nullptr;
    }
    const int index = platform::GameRandom().Range(0, static_cast<int>(points->childCount()));
    return &points->child(static_cast<std::size_t>(index));
  }
  PState* owner = m_battlePet ? m_battlePet.get() : pet;
  return owner != nullptr ? owner->gameObject().FindChild(kPetHitPoint) : nullptr;
}

void PBattle::HitFx(bool zombie, GameObject* target, bool critical) const {
  if (target == nullptr) {
    return;
  }
  platform::Engine& engine = platform::Engine::Current();
  GameObject* fx =
      engine.templates().Instantiate(engine.world(), Fx(zombie ? "Fx Hit" : "Fx Damage"),
                                     engine.world().Find(PWorldMapArea::kObjectName));
  if (fx == nullptr) {
    return;
  }
  fx->transform().SetPosition(target->transform().position());
  fx->transform().SetLocalScale(platform::Vec3::One());
  if (auto* animator = fx->GetComponentInChildren<platform::Animator>(true); animator && critical) {
    animator->SetTrigger("criticalDamage");
  }
}

void PBattle::DamagePrefabs(int hitDamage, AttackTartget atkTarget, GameObject& uiTarget) const {
  // Damage of 0 or less picks the miss template whatever the target, and its text is left as it
  // is.
  const char* kind = hitDamage <= 0                       ? "(miss)"
                     : atkTarget == AttackTartget::Zombie ? "(zombie)"
                     : atkTarget == AttackTartget::Pet    ? "(pet)"
                                                          : "(object)";
  GameObject* popup = HudFollowObj::Create(Fx("Fx DamageCount ") + kind, uiTarget);
  if (popup == nullptr || hitDamage <= 0) {
    return;
  }
  if (auto* label = popup->GetComponentInChildren<platform::Label>(true)) {
    label->SetText(std::to_string(hitDamage));
  }
}

// Runs on the pet's side, where OnHitZombie has passed the call, so CoolTime and ProgressBar here
// are the pet's.
void PBattle::OnCheckZombieHp() {
  ZombieState& zombie = *m_battleZombie;
  if (zombie.Hp > 0) {
    return;
  }
  PState& pet = *m_battlePet;
  CoolTime = pet.AtkCoolTime;
  PWorldMapManager& p = Progress();
  p.SetZombieHp(zombie.ZombieID, zombie.Hp);
  p.SetPetHp(pet.stPetID, pet.Hp);
  StorePetBattlePosition(pet, {});
  StoreZombieBattlePosition(zombie, {});
  p.SetDieZombieID(zombie.ZombieID, true);
  zombie.BattleMode = false;
  pet.BattleMode = false;
  pet.P_STATE(PState::STATE::Stay);
  // The gain goes to GetExp and NowExp is left alone here, so the sum is stored: 40 with a first
  // gain of 10 stores 50.
  pet.GetExp += static_cast<float>(zombie.exp);
  p.SetWorldPetExp(pet.stPetID, pet.NowExp + pet.GetExp);

  platform::Engine& engine = platform::Engine::Current();
  if (GameObject* fx = engine.templates().Instantiate(
          engine.world(), Fx("Fx ZombieDie"), engine.world().Find(PWorldMapArea::kObjectName))) {
    const GameObject* at = GetFxTransform(&zombie, nullptr);
    fx->transform().SetPosition((at != nullptr ? *at : zombie.gameObject()).transform().position());
    if (auto* particles = fx->GetComponentInChildren<platform::ParticleEffect>(true)) {
      particles->Play();
    }
  }
  if (PWorldSettingManager* world = PWorldSettingManager::Find()) {
    world->OnZombieKilled(zombie);
  }
  if (PBattle* zombieSide = zombie.Battle()) {
    DestroyBar(zombieSide->ProgressBar);
  }
  DestroyBar(ProgressBar);
  // Everything above still reads the zombie, so it goes last.
  engine.world().Destroy(zombie.gameObject());
}

// Runs on the zombie's side. The zombie lives on with its remaining health, and the pet stays in
// the world as infected, with its place stored for that state.
void PBattle::OnCheckPetHp() {
  PState& pet = *m_battlePet;
  if (pet.Hp > 0) {
    return;
  }
  ZombieState& zombie = *m_battleZombie;
  CoolTime = zombie.AtkCoolTime;
  PWorldMapManager& p = Progress();
  p.SetZombieHp(zombie.ZombieID, zombie.Hp);
  p.SetPetHp(pet.stPetID, pet.Hp);
  pet.P_STATE(PState::STATE::Infection);
  zombie.Z_STATE(ZombieState::STATE::Stay);
  p.SetState(pet.stPetID, static_cast<int>(PState::STATE::Infection));
  StorePetBattlePosition(pet, {});
  StoreZombieBattlePosition(zombie, {});
  const platform::Vec3 at = pet.transform().localPosition();
  p.SetPetInfectX(pet.stPetID, at.x);
  p.SetPetInfectY(pet.stPetID, at.y);
  PWorldSettingManager* world = PWorldSettingManager::Find();
  if (world != nullptr) {
    world->m_Inspect.emplace_back(pet);
  }
  zombie.BattleMode = false;
  pet.BattleMode = false;
  DestroyBar(ProgressBar);
  if (PBattle* petSide = pet.Battle()) {
    DestroyBar(petSide->ProgressBar);
  }
  pet.MakeInfectionBar();
  // Told last, once the pet is in m_Inspect, out of battle and has had its infection bar made.
  if (world != nullptr) {
    world->OnPetInfected();
  }
}

// Returns this side's own actor to rest: the zombie where type is Pet, otherwise the pet. An
// infected pet goes to the infection state instead, and an actor that is gone is skipped.
void PBattle::StateChange() {
  if (type == AttackTartget::Pet) {
    if (m_battleZombie) {
      m_battleZombie->Z_STATE(ZombieState::STATE::Stay);
    }
  } else if (PState* pet = m_battlePet.get()) {
    pet->P_STATE(pet->IsInfected() ? PState::STATE::Infection : PState::STATE::Stay);
  }
}
