/*
 * Drives a zombie of the pet world. SetStatus picks a level, copies that level's table row into
 * the fields and asks for a waypoint; FixedUpdate then walks towards the pet or waypoint held, and
 * a touch of scenery drops both. Hit points are also kept in PWorldMapManager under ZombieID, so a
 * wounded zombie keeps its wounds when its stats are set again.
 */
#include "worldmap/ZombieState.h"

#include <algorithm>

#include "data/PCsvManager.h"
#include "platform/DebugLog.h"
#include "platform/TriggerArea2D.h"
#include "worldmap/PActorLook.h"
#include "worldmap/PBattle.h"
#include "worldmap/PState.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldSettingManager.h"

ZombieState* ZombieState::Of(platform::GameObject& object) {
  return object.GetComponentInParent<ZombieState>();
}

PBattle* ZombieState::Battle() const {
  return gameObject().GetComponentInChildren<PBattle>(true);
}

void ZombieState::Z_STATE(STATE state) {
  m_state = state;
  AnimState(state);
}

void ZombieState::AnimState(STATE state) {
  using Look = PActorLook::Look;
  platform::Animator* animator = PActorLook::Find(gameObject(), anim);
  if (animator == nullptr) {
    return;
  }
  switch (state) {
    case STATE::Stay:
      PActorLook::Play(*animator, Look::Stay);
      break;
    case STATE::Move:
      PActorLook::Play(*animator, Look::Walk);
      break;
    case STATE::Attack:
      PActorLook::Play(*animator, Look::Attack);
      break;
    case STATE::Hit:
      PActorLook::Play(*animator, Look::Hit);
      break;
    // The remaining states have no look of their own: m_state changes, but the animation already
    // playing goes on.
    default:
      break;
  }
}

int ZombieState::GetMaxLevel() const {
  // The current level is the floor, at least 1. SetStatus stores the result back in Lv, so a later
  // call starts from it.
  int level = std::max(Lv, 1);
  if (const PWorldSettingManager* world = PWorldSettingManager::Find()) {
    const PWorldMapManager& progress = PWorldMapManager::Inst();
    for (int n = 1; n <= world->PMaxCount; ++n) {
      level = std::max(level, progress.GetWorldPetLv(world->PetID(n)));
    }
  }
  // A level past the zombie table would have no stats: the strongest zombie there is stands in.
  int highest = 1;
  for (const PZombieStat& row : PCsvManager::Inst().csvZombieStat().list) {
    highest = std::max(highest, row.Lv.value());
  }
  // With Lv 3, pets of level 5 and 8 and a table ending at 6, the level rises to 8 and is cut to
  // 6.
  return std::min(level, highest);
}

void ZombieState::SetStatus() {
  Lv = GetMaxLevel();
  if (const PZombieStat* row = PCsvManager::Inst().csvZombieStat().Find(Lv)) {
    ApplyStatRow(*row);
  } else {
    platform::DebugLog::Error("The zombie stat table has no row for level " + std::to_string(Lv));
  }
  SetWayPoint();
}

void ZombieState::ApplyStatRow(const PZombieStat& row) {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  MaxHp = row.Hp.value();
  // A stored value of 0 or less counts as no value: the zombie starts at full strength and that is
  // saved at once. Storing 0 therefore brings it back with MaxHp.
  const int stored = progress.GetZombieHp(ZombieID);
  Hp = stored > 0 ? stored : MaxHp;
  if (stored <= 0) {
    progress.SetZombieHp(ZombieID, Hp);
  }
  Atk = row.Atk.value();
  AtkCoolTime = row.AtkCoolTime.value();
  AtkPercent = row.AtkPercent.value();
  Defence = row.Defence.value();
  DefencePercnet = row.DefencePercent.value();
  MoveSpeed = row.MoveSpeed.value();
  ChaseTime = row.ChaseTime.value();
  ChasePercnet = row.ChasePercent.value();
  exp = row.Exp.value();
}

void ZombieState::SetWayPoint() {
  const PWorldSettingManager* world = PWorldSettingManager::Find();
  // A waypoint is taken only when there is neither a waypoint nor a pet to go after, so calling
  // this never interrupts a walk.
  if (world != nullptr && !walk.WayPoint && !Pet) {
    walk.SetWayPoint(world->ZombieWayPoint);
  }
}

void ZombieState::FixedUpdate() {
  const float deltaTime = platform::Engine::Current().time().deltaTime();
  if (Boost) {
    BoostTime += deltaTime;
    if (BoostTime >= ChaseTime) {
      BoostTime = 0;
      Boost = false;
    }
  }
  if (!walk.WayPoint) {
    // Without a waypoint, a battle holds the zombie still, even if it has a pet to chase. Outside
    // battle, no pet means wandering.
    if (BattleMode) {
      return;
    }
    if (!Pet) {
      if (const PWorldSettingManager* world = PWorldSettingManager::Find()) {
        walk.Wander(deltaTime, world->ZombieWayPoint);
      }
      return;
    }
  }
  // The pet goes before the waypoint. Without a pet, the returns above guarantee that the waypoint
  // exists here.
  const platform::Vec3 target =
      Pet ? Pet->transform().position() : walk.WayPoint->transform().position();
  if (m_state != STATE::Move) {
    Z_STATE(STATE::Move);
  }
  const float speed = Boost ? MoveSpeed * kBoostFactor : MoveSpeed;
  // At MoveSpeed 2 and a step of 0.02 s the zombie covers 0.04 units, or 0.048 when boosted.
  if (PActorWalk::MoveTowards(gameObject(), target, speed * deltaTime)) {
    walk.Arrive();
    Z_STATE(STATE::Stay);
  }
}

void ZombieState::OnTriggerEnter2D(platform::TriggerArea2D& other) {
  if (other.gameObject().name() != PState::kScenery || BattleMode) {
    return;
  }
  // Both must be cleared first, or SetWayPoint would leave the old target in place.
  walk.WayPoint = nullptr;
  Pet = nullptr;
  SetWayPoint();
}
