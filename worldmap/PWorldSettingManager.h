#pragma once

#include <string>
#include <vector>

#include "data/PWorldBattle.h"
#include "framework/GSingletonMono.h"
#include "framework/PRemainTime.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Vector.h"

class PState;
class ZombieState;
class WCameraBoundSet;

// The manager of the pet world shown on the map, on the root of the world's template: it applies
// the world's row of the world table over the facts stored for the world, places the world's pets
// and zombies as they were left, respawns zombies on the device clock within three caps, counts
// the zombies left before the world is cleared, offers the next world when it is, sells pets, and
// writes the live world back into the progress store when the map is left or paused.
//
// It lives exactly as long as its world object and is never made on demand: Find gives it or none.
class PWorldSettingManager : public GSingletonMono<PWorldSettingManager> {
 public:
  static constexpr const char* kExpiredTimeKey = "tkw_usr_strZombieExpiredTime";
  static constexpr const char* kPetPrefix = "Prefabs/BattleWorld/Pet/Pet-";
  static constexpr const char* kZombiePrefix = "Prefabs/BattleWorld/Zombie/Zombie-";
  static constexpr const char* kPetCount = "Pet Count";
  static constexpr int kPetLooks = 5;
  static constexpr int kZombieLooks = 4;
  static constexpr int kHighestNumber = 99;  // ids stay within the world's hundred

  explicit PWorldSettingManager(int worldID) : m_worldID(worldID) {}

  // The manager of the shown world, or none.
  static PWorldSettingManager* Find();

  platform::Ref<platform::GameObject> zSpwan, pSpwan, zWaypoin, pWaypoin;
  std::vector<platform::Ref<platform::GameObject>> ZombieSpawn, PetSpawn, ZombieWayPoint,
      PetWayPoint;
  platform::Ref<platform::GameObject> PetCount;
  platform::Ref<platform::Label> CountText;
  platform::Ref<platform::GameObject> CountAble, CountDisAble;
  platform::Ref<platform::Label> CountAbleText, CountDisAbleText;
  int InitZombie = 0;
  int InitPet = 0;
  int WorldPetCount = 0;
  int WorldZombieCount = 0;
  int PMaxCount = 0;
  int SpawnCount = 0;
  int NowSpawn = 0;
  int ZMinCount = 0;
  int ZMaxCount = 0;
  int AddPetStar = 0;
  float PlusAddStar = 0;
  int NowZombie = 0;
  int ClearZombie = 0;
  int PETID = 0;
  int WorldNeedStar = 0;
  float ZombieSpawnTime = 0;
  int InsfectorCount = 0;
  int ZombieIdValue = 0;
  std::vector<platform::Ref<PState>> m_PetState;
  std::vector<platform::Ref<ZombieState>> m_ZombieState;
  std::vector<platform::Ref<PState>> m_Inspect;
  platform::Ref<platform::Sprite> bgImg;
  platform::Ref<WCameraBoundSet> boundCamera;
  float DelayInspect = 0;
  bool changed = false;
  PRemainTime m_spawnTime;
  platform::Ref<platform::Label> uiWorldname;

  int worldID() const { return m_worldID; }
  std::string PetID(int number) const;
  std::string ZombieID(int number) const;

  void Load(bool cloud);
  bool Save(bool cloud);
  bool SpawnPet(int Value);
  void SpawnZombie(platform::Vec3 position, bool Infect);
  void SetPetCount();
  void WorldClear();
  void CleanWorldMap();
  // The live pets' and zombies' hit points and the infected pets' care time into the store.
  void PetWorldSnapshot();
  // The add-pet button: buys the next pet when the clovers and the world's room allow it.
  void AddPet();
  // Whether the stored zombies of the world start have all been placed.
  bool ZombiesPlaced() const { return m_zombiesPlaced; }

  // --- The counters of the world's events (what stored values they write follows them) ---
  void OnPetInfected();
  void OnPetRescued();
  void OnPetTurned(PState& pet);
  void OnZombieKilled(ZombieState& zombie);
  // The world is cleared when no zombie is left to defeat; it is marked so once.
  void CheckWorldClear();
  // Writes the clear-zombie count and the zombie cap, less the pets infected now (which every
  // world start counts again).
  void StoreZombieCounters();

  void UpdateZomibeExpiredTime();

 protected:
  bool IsSceneActor() const override { return true; }
  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void BaseSetting();
  void ReadDelayInspect();
  platform::Routine SpawnPetZombie();
  platform::Routine _InitZombies();
  void SetPetZombie();
  void UpdateAddPetButton();
  // The next number of a kind that is not dead; past the world's hundred the lowest dead one,
  // its stored facts reset.
  int ReuseNumber(bool pet);
  platform::Vec3 SpawnPoint(const std::vector<platform::Ref<platform::GameObject>>& points) const;
  platform::GameObject* Place(const std::string& path, platform::Vec3 position);
  void SpawnNextPet();

  int m_worldID;
  bool m_zombiesPlaced = false;
};
