#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class PState;
class ZombieState;

// One side of a battle between a pet and a zombie: it attacks at its actor's pace, rolls its
// attacks and the other side's defence, lands hits, and ends the battle with the zombie's death
// (exp for the pet) or the pet's infection. Every pet and every zombie carries one, on the object
// of its animator, whose attack and hit clips call its handlers.
class PBattle : public platform::Component {
 public:
  enum class AttackTartget { Zombie = 0, Pet = 1, Object = 2, Total = 3 };

  static constexpr float kSideBySide = 0.13f;  // world units between the two actors of a battle
  static constexpr const char* kFxPrefix = "Prefabs/BattleWorld/Fx/";

  PBattle();

  AttackTartget type = AttackTartget::Total;
  int Damage = 0;
  float CoolTime = 0;
  platform::Ref<platform::GameObject> ProgressBar;

  ZombieState* P_BATTLEZOMBIE() const { return m_battleZombie.get(); }
  PState* P_BATTLEPET() const { return m_battlePet.get(); }

  // A pet walked into the zombie's attack range: when neither is busy and the pet is healthy, the
  // two stand side by side and fight.
  static void StartBattle(ZombieState& zombie, PState& pet);

  void OnAttackZombie();
  void OnAttackPet();
  void OnHitZombie();
  void OnHitPet();
  void StateChange();

 protected:
  void FixedUpdate() override;

 private:
  // Both actors of this component's battle, alive and fighting each other; else none.
  bool BattleOn() const;
  void Join(AttackTartget target, ZombieState& zombie, PState& pet);
  void GetProgressBar();
  platform::GameObject* GetFxTransform(ZombieState* zombie, PState* pet) const;
  void HitFx(bool zombie, platform::GameObject* target, bool critical) const;
  void DamagePrefabs(int hitDamage, AttackTartget atkTarget, platform::GameObject& uiTarget) const;
  void OnCheckZombieHp();
  void OnCheckPetHp();
  static bool Roll(int percent);
  static void ShowBar(platform::GameObject* bar, int hp, int maxHp);

  platform::Ref<ZombieState> m_battleZombie;
  platform::Ref<PState> m_battlePet;
};
