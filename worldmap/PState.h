#pragma once

#include <string>
#include <vector>

#include "data/PPetStat.h"
#include "framework/GSingletonMono.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ProgressBar.h"
#include "platform/TriggerReceiver2D.h"
#include "worldmap/PActorWalk.h"

class PetListStatus;
class PBattle;

// A pet of the pet world: its stats from the pet stat table and the facts stored under its id, its
// entry in the pet list, its walk between the pet waypoints and, once a zombie has beaten it, its
// infection: a care time during which it can be rescued before it turns into a zombie.
class PState : public GSingletonMono<PState>, public platform::TriggerReceiver2D {
 public:
  enum class Type { Object = 0, Pet = 1, Total = 2 };
  enum class STATE {
    Stay = 0,
    Patrol = 1,
    Move = 2,
    Infection = 3,
    Attack = 4,
    Hit = 5,
    Total = 6
  };

  static constexpr const char* kScenery = "Sprite (Bg)";
  static constexpr float kBodyRadius = 20;

  // Scenery in the way: the actor turns to another waypoint.
  void OnTriggerEnter2D(platform::TriggerArea2D& other) override;

  static constexpr const char* kListTemplate = "Prefabs/BattleWorld/Pet List";
  static constexpr const char* kListGrid = "Panel (PetList)/Grid";
  static constexpr const char* kInfectBarTemplate = "Prefabs/BattleWorld/Fx/ProgressBar (infect)";
  static constexpr const char* kTurnEffect = "Prefabs/BattleWorld/Fx/Fx InfectPet";

  Type PTYPE = Type::Total;
  std::string stPetID;
  int Lv = 0;
  float exp = 0;
  float MoveSpeed = 0;
  int Hp = 0;
  int MaxHp = 0;
  int Atk = 0;
  float AtkCoolTime = 0;
  int AtkPercent = 0;
  int CritcalAtk = 0;
  int CriticalPercent = 0;
  int Defence = 0;
  int DefencePercent = 0;
  int ReturnStar = 0;
  float CareTime = 0;
  int LvUpRewardStar = 0;
  int AtkNeedStar = 0;
  int SpeedNeedStar = 0;
  float NowExp = 0;
  float GetExp = 0;
  float NowCareTime = 0;
  int WorldAtk = 0;
  float WorldCoolTime = 0;
  int WorldAtkStar = 0;
  int WorldSpeedStar = 0;
  platform::Ref<platform::GameObject> InfectionBar;
  platform::Ref<platform::GameObject> PetList;
  platform::Ref<PetListStatus> listStatus;
  platform::Ref<platform::ProgressBar> UIInfection;
  platform::Ref<platform::ProgressBar> PetProgressBar;
  platform::Ref<platform::Animator> anim;
  bool BattleMode = false;
  bool ExpSetting = false;
  float UpExp = 0;
  PActorWalk walk;
  bool LevelUp = false;

  STATE P_STATE() const { return m_state; }
  // Enters the state and plays its animation; entering the infection turns the list entry.
  void P_STATE(STATE state);
  void AnimState(STATE state);
  bool IsInfected() const { return m_state == STATE::Infection; }

  // Stats from the table and the store, the list entry, and a first waypoint.
  void SetStatus();
  void SetPetList();
  void SetWayPoint();
  void InfectionSetting();
  // The pet's battle component (on the object of its animator).
  PBattle* Battle() const;
  // Makes the infection bar that follows the pet and shows the care time.
  void MakeInfectionBar();
  // A pet the store keeps infected is infected again, its care time moved on by the time away.
  void RestoreInfection();
  // The pet whose object (or an object above it) carries the PState, or none.
  static PState* Of(platform::GameObject& object);

 protected:
  bool IsSceneActor() const override { return true; }
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void ApplyStatRow(const PPetStat& row);
  void InfectedStep(float deltaTime);
  void HealthyStep(float deltaTime);
  void ExpBarStep(float deltaTime);
  void TurnIntoZombie();
  float CareFill() const;

  STATE m_state = STATE::Total;
};
