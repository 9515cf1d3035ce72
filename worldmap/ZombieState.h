#pragma once

#include <string>

#include "data/PZombieStat.h"
#include "framework/GSingletonMono.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ProgressBar.h"
#include "platform/TriggerReceiver2D.h"
#include "worldmap/PActorWalk.h"

class PBattle;
class PState;

// A zombie of the pet world: as strong as the world's best pet, it walks between the zombie
// waypoints and chases the pets it sees, now and then with a burst of speed.
class ZombieState : public GSingletonMono<ZombieState>, public platform::TriggerReceiver2D {
 public:
  enum class STATE {
    Stay = 0,
    Attack = 1,
    Patrol = 2,
    Move = 3,
    OverMove = 4,
    Destroy = 5,
    Die = 6,
    Infection = 7,
    Hit = 8,
    Total = 9
  };

  static constexpr float kBoostFactor = 1.2f;

  // Scenery in the way: the zombie gives up its waypoint and its quarry for another waypoint.
  void OnTriggerEnter2D(platform::TriggerArea2D& other) override;

  std::string ZombieID;
  int Lv = 1;
  int Hp = 0;
  int MaxHp = 0;
  int Atk = 0;
  float AtkCoolTime = 0;
  int AtkPercent = 0;
  int Defence = 0;
  int DefencePercnet = 0;
  float MoveSpeed = 0;
  float ChaseTime = 0;
  int ChasePercnet = 0;
  int exp = 0;
  bool Boost = false;
  platform::Ref<platform::Animator> anim;
  // The pet being chased.
  platform::Ref<PState> Pet;
  PActorWalk walk;
  bool BattleMode = false;
  float BoostTime = 0;
  platform::Ref<platform::ProgressBar> ZombieProgressBar;

  STATE Z_STATE() const { return m_state; }
  void Z_STATE(STATE state);
  void AnimState(STATE state);

  // Level and stats, then a first waypoint.
  void SetStatus();
  // The level of the world's best pet, dead ones included, within the zombie stat table.
  int GetMaxLevel() const;
  void SetWayPoint();
  PBattle* Battle() const;
  static ZombieState* Of(platform::GameObject& object);

 protected:
  bool IsSceneActor() const override { return true; }
  void FixedUpdate() override;

 private:
  void ApplyStatRow(const PZombieStat& row);

  STATE m_state = STATE::Total;
};
