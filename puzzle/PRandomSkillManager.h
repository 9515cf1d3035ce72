#pragma once

#include <cstdint>

#include "framework/GCryptValue.h"
#include "framework/GSingletonMono.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

class PBlockItem;
class PBlockSlot;
class PFXAnimation;
class PMapData;
class PRandomSkillPetAni;
class PRandomSkillZombie;

// The side battle beside the board: a pet of one colour, drawn for each level run, faces a zombie
// whose health the level gives. Removed pets of that colour charge the pet; at each settle of the
// board a charged pet strikes, and the level waits until the strike lands. When the zombie's
// health reaches 0, a reward flies to one plain pet of the colour on the board and turns it into a
// rocket or a bomb. A level whose zombie has no health has no battle.
class PRandomSkillManager : public GSingletonMono<PRandomSkillManager> {
 public:
  static constexpr const char* kRootPath = "UI Root (2D)/Ground/Random Skill";
  static constexpr const char* kPetPlace = "Location (RandomSkill Pet)";
  static constexpr const char* kZombiePlace = "Location (RandomSkill Zombie)";
  static constexpr const char* kDamagePlace = "Location (RandomSkill Zombie Damage)";
  static constexpr const char* kFxPath = "UI Root (2D)/Panel (HUD)/Location (RndSkill Fx)";
  static constexpr const char* kZombiePath = "Prefabs/RandomSkill/Zombie";
  static constexpr const char* kPetPathPrefix = "Prefabs/RandomSkill/Pet-";
  static constexpr const char* kLastAttackPath = "Prefabs/Fx/RandomSkill/Fx LastAttack";
  static constexpr const char* kZombieDamagePath =
      "Prefabs/Fx/RandomSkill/Fx RndSkill (Zombie Damage)";
  static constexpr const char* kRewardRndPetPath = "Prefabs/Fx/RandomSkill/Fx RndSkill (RndPet)";

  int petId = 0;
  bool wait = false;
  platform::Ref<platform::GameObject> tmRandomSkill;
  platform::Ref<platform::GameObject> tmRoot;
  platform::Ref<platform::GameObject> tmPet;
  platform::Ref<platform::GameObject> tmZombie;
  platform::Ref<platform::GameObject> tmDamage;
  platform::Ref<platform::GameObject> tmFX;
  platform::Ref<PRandomSkillZombie> zombie;
  platform::Ref<PRandomSkillPetAni> pet;
  GCryptValue<std::int32_t> damage;
  GCryptValue<std::int32_t> comboCount;
  GCryptValue<std::int32_t> zombieMaxHP;
  GCryptValue<std::int32_t> zombieHP;
  platform::Ref<PFXAnimation> m_fxAnimation;
  platform::Ref<PFXAnimation> fxRewardRndPet;
  platform::Vec3 rewardSrc;
  platform::Vec3 rewardDst;
  platform::Ref<PBlockItem> rewardBlockItem;
  float distance = 0;
  bool isRewarding = false;

  // At each level run's start (also its restart in place): a new colour, full health, no charge,
  // and the pet and the zombie on the ground.
  void Init(const PMapData& map);
  // Ends the battle of the run: its routines stopped, its pet, zombie and effects gone.
  void Release();
  // A block of the colour value was removed from its cell.
  void AddMatched(int nValue);
  // The board has settled: a charged pet strikes.
  void OnMatched();

  // Animation events.
  void OnAppearDone();
  void OnAttack();
  void OnRewardEvent();

 private:
  void FindPlaces();
  platform::GameObject* Make(const std::string& path, platform::GameObject* place);
  void StartReward();
  platform::Routine Flight();
  // The reward pet becomes a rocket or a bomb of the skill's colour, or nothing when it is gone.
  void ConvertRewardPet();
  void LowerRewardWait();

  platform::Ref<platform::GameObject> m_goZombie;
  platform::Ref<platform::GameObject> m_goPet;
  platform::Ref<PBlockSlot> m_rewardSlot;  // the cell that waits for the reward
};
