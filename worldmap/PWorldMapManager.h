#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/PConfig.h"
#include "framework/GCryptValue.h"
#include "framework/GDictionary.h"
#include "framework/GSingletonMono.h"
#include "puzzle/PLevelProgress.h"

// The progress store: how far the player has come through the 372 stages, which stage the level
// scene plays, the best grade of every stage, which worlds are open and cleared, which world the
// map shows, and every stored fact of the pet worlds.
//
// Stages are numbered by index 0..371; a stage's id (its name on screen and of its level file) is
// index + 1. Indices 0..299 are the fixed stages cleared one after the other; a player standing at
// index 300 or beyond plays random earlier levels.
//
// Pet-world facts are keyed by world id (a number, or its decimal text for the open and clear
// flags), by pet id ("Pet" + world id * 100 + pet number) or by zombie id ("Zombie" + world id *
// 100 + zombie number). Every setter that changes stored state raises `changed`; the next local
// save writes the whole store and clears it.
//
// It is also what a level asks of the world map (PLevelProgress).
class PWorldMapManager : public GSingletonMono<PWorldMapManager>, public PLevelProgress {
 public:
  static constexpr int kStageCount = PConfig::WORLD_ALL_LEVEL_NUM;
  static constexpr int kFixedStageCount = static_cast<int>(PConfig::MAX_LEVEL);

  bool changed = false;
  // How often this process has shown the last-stage notice from the map initialisation (0 or 1).
  int maxLvPopCount = 0;
  // The stage index the play button plays past the fixed stages: 1..300, drawn anew by every map
  // initialisation.
  int randLevel = 0;

  static std::string PetID(int worldID, int petNumber);
  static std::string ZombieID(int worldID, int zombieNumber);

  // --- Stage progress ---
  // The furthest stage reached.
  int nowStageIndex() const override { return m_cvNowStagetIndex.value(); }
  void nowStageIndex(int value) override;
  // The stage the level scene plays.
  int playStageIndex() const override { return m_cvPlayStagetIndex.value(); }
  void playStageIndex(int value) override;
  // The level name of the strawberry event stage being played; never stored.
  std::string eventStageIndex() const override { return m_cvEventStageIndex.value(); }
  void eventStageIndex(const std::string& value);
  // The player level: the stage id of the furthest stage, -1 before the first map initialisation.
  int Lv() const { return GetStageID(nowStageIndex()); }
  // The stage id of an index 0..371 once the map has initialised; -1 otherwise.
  int GetStageID(int nStageIndex) const override;
  // Best grade 0..3 of a stage id, 0 when it has none.
  int GetStageClearGrade(int nStageID) const override;
  // Keeps the higher of the stored and the new grade.
  void UpdateStageClearGrade(int nStageID, int nGrade) override;
  int GetStageClearCount(int nStageID) const override;
  // The number of three-star stages.
  int Flower() const;
  // Quest notices are enabled; set by the map initialisation from player level 4 on, never stored.
  bool QuestTutorial() const { return m_QuestTutorial; }
  void QuestTutorial(bool value) { m_QuestTutorial = value; }

  // The map's notices a level opens, from the map's popup registry.
  void ShowAllLevelClear() override;

  // The play button: the furthest fixed stage, or past the fixed stages the random level, in the
  // level scene.
  void OnStartLv();
  // Map initialisation: has the map scene switch to the current world (writing a running world
  // back first), then runs _Init.
  void Init();
  // Rebuilds the stage table, draws the random level, refreshes the player level, the play
  // button's caption and the stage-progress notices.
  void _Init();

  // Writes the live pet world back: the current world's in-time, the hit points of its live pets
  // and zombies and the care time of its pets under care, and the world's zombie respawn time.
  // Without a live world only the in-time.
  void PetWorldSnapshot();

  // --- Worlds ---
  int worldMapID() const { return m_cvWorldMapID.value(); }
  void worldMapID(int value);
  void SetWorldOpen(const std::string& WorldID, bool Open);
  bool GetWorldOpen(const std::string& WorldID) const;
  void SetWorldClear(const std::string& WorldID, bool Clear);
  bool GetWorldClear(const std::string& WorldID) const;
  // The ids of the worlds marked open, and cleared, in the order they were first marked.
  std::vector<std::string> OpenWorldIDs() const;
  std::vector<std::string> ClearedWorldIDs() const;
  // The date-time text of the moment the player last left or paused the world.
  void SetWorldInTime(int WorldID, const std::string& time);
  std::optional<std::string> GetWorldInTime(int WorldID) const;

  // --- Stored facts of the pet worlds ---
  void SetWorldPetLv(const std::string& petID, int value);
  int GetWorldPetLv(const std::string& petID) const;
  void SetWorldPetAtk(const std::string& petID, int value);
  int GetWorldPetAtk(const std::string& petID) const;
  // The pet's attack cool time in seconds; 100 when none is stored.
  void SetWorldPetSpeed(const std::string& petID, float value);
  float GetWorldPetSpeed(const std::string& petID) const;
  // The look 1..5 of the pet.
  void SetPetNum(const std::string& petID, int value);
  int GetPetNum(const std::string& petID) const;
  void SetWorldPetExp(const std::string& petID, float value);
  float GetWorldPetExp(const std::string& petID) const;
  // Counts of a world; -1 when none is stored (the world table's value applies).
  void SetWorldPetCount(int worldID, int value);
  int GetWorldPetCount(int worldID) const;
  void SetWorldZombieCount(int worldID, int value);
  int GetWorldZombieCount(int worldID) const;
  void SetClearZombieCount(int worldID, int value);
  int GetClearZombieCount(int worldID) const;
  void SetZMaxCount(int worldID, int value);
  int GetZMaxCount(int worldID) const;
  // The clover price of the world's next pet; 0 when none is stored.
  void SetPetAddStar(int worldID, int value);
  int GetPetAddStar(int worldID) const;
  void SetDiePetID(const std::string& petID, bool value);
  bool GetDiePetID(const std::string& petID) const;
  void SetPetHp(const std::string& petID, int value);
  int GetPetHp(const std::string& petID) const;
  void SetZombieHp(const std::string& zombieID, int value);
  int GetZombieHp(const std::string& zombieID) const;
  // The pet's state by number; 6 (no particular state) when none is stored.
  void SetState(const std::string& petID, int value);
  int GetState(const std::string& petID) const;
  // Seconds of care an infected pet has had; 0 = not infected.
  void SetInfect(const std::string& petID, float value);
  float GetInfect(const std::string& petID) const;
  // Clover prices of the pet's next upgrades; 6 when none is stored.
  void SetUpgradeAtk(const std::string& petID, int value);
  int GetUpgradeAtk(const std::string& petID) const;
  void SetUpgradeSpeed(const std::string& petID, int value);
  int GetUpgradeSpeed(const std::string& petID) const;
  void SetDieZombieID(const std::string& zombieID, bool value);
  bool GetDieZombieID(const std::string& zombieID) const;
  // Where an actor stood when its current fight began, and where an infected pet lies; 0, 0 =
  // none.
  void SetPetBattleX(const std::string& petID, float value);
  float GetPetBattleX(const std::string& petID) const;
  void SetPetBattleY(const std::string& petID, float value);
  float GetPetBattleY(const std::string& petID) const;
  void SetZombieBattleX(const std::string& zombieID, float value);
  float GetZombieBattleX(const std::string& zombieID) const;
  void SetZombieBattleY(const std::string& zombieID, float value);
  float GetZombieBattleY(const std::string& zombieID) const;
  void SetPetInfectX(const std::string& petID, float value);
  float GetPetInfectX(const std::string& petID) const;
  void SetPetInfectY(const std::string& petID, float value);
  float GetPetInfectY(const std::string& petID) const;

  // Every stored number is kept to its range: a damaged or edited one gives its default or the
  // nearest valid value, with a debug line.
  void Load(bool cloud);
  bool Save(bool cloud);

 private:
  template <class Key, class T>
  using Facts = GDictionary<Key, GCryptValue<T>>;

  template <class Key, class T>
  void Put(Facts<Key, T>& facts, const Key& key, T value);
  template <class Visit>
  void VisitStoredCollections(Visit&& visit);
  void UpdatePlayButtonCaption() const;
  void ShowStageProgress();

  std::map<int, int> m_hashStageID;  // stage index -> stage id; built by _Init, not stored
  Facts<int, int> m_hashClearGrade;  // by stage id
  Facts<int, bool> m_hashReward;     // by stage index; only loaded and saved
  Facts<int, int> m_hashClearCount;  // by stage id; only loaded and saved
  GCryptValue<int> m_cvNowStagetIndex;
  GCryptValue<int> m_cvPlayStagetIndex;
  mutable int m_nFlowerCache = -1;  // -1 = not counted since the last grade change
  GCryptValue<int> m_cvWorldMapID;
  GCryptValue<std::string> m_cvEventStageIndex;
  bool m_QuestTutorial = false;

  Facts<std::string, int> m_WorldPetLv;
  Facts<std::string, int> m_WorldPetAtk;
  Facts<std::string, float> m_WorldPetSpeed;
  Facts<std::string, int> m_PetNum;
  Facts<int, int> m_WorldPetCount;
  Facts<int, int> m_WorldZombieCount;
  Facts<std::string, float> m_WorldPetExp;
  Facts<int, int> m_ClearZombieCount;
  Facts<int, int> m_PetAddStar;
  Facts<std::string, bool> m_DiePetID;
  Facts<std::string, int> m_PetHp;
  Facts<std::string, int> m_ZombieHp;
  Facts<std::string, int> m_State;
  Facts<std::string, float> m_Infect;
  Facts<std::string, int> m_UpgradeAtk;
  Facts<std::string, int> m_UpgradeSpeed;
  Facts<std::string, bool> m_WorldClear;
  Facts<std::string, bool> m_WorldOpen;
  Facts<int, int> m_ZMaxCount;
  Facts<std::string, bool> m_ZDie;
  Facts<std::string, float> m_PetBattleX;
  Facts<std::string, float> m_PetBattleY;
  Facts<std::string, float> m_ZombieBattleX;
  Facts<std::string, float> m_ZombieBattleY;
  Facts<std::string, float> m_PetInfectX;
  Facts<std::string, float> m_PetInfectY;
  GDictionary<int, std::string> m_WorldInTime;
};
