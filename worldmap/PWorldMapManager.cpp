/*
 * Keeps the player's progress in memory between Load, which reads the preferences and repairs what
 * is out of range, and Save, which writes everything back once `changed` is raised. Both walk the
 * same table in VisitStoredCollections, so a collection's key, content and valid range are stated
 * in one place. Getters answer a missing key with a default and add no entry; the setters of
 * pet-world facts go through Put or write the entry themselves. Stage ids and the player level
 * exist only after _Init has built the stage table, which Init does last, after any switch of the
 * shown world.
 */
#include "worldmap/PWorldMapManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GValueParse.h"
#include "framework/PCommon.h"
#include "platform/DebugLog.h"
#include "platform/GameRandom.h"
#include "platform/Label.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PStrawberryLevelFlag.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/PWorldSettingManager.h"

namespace {

// Stored key names; they are the stored format, spelling included.
constexpr const char* kKeyClearGrade = "tkw_usr_m_hashClearGrade";
constexpr const char* kKeyReward = "tkw_usr_m_hashReward";
constexpr const char* kKeyClearCount = "tkw_usr_m_hashClearCount";
constexpr const char* kKeyWorldPetLv = "tkw_user_m_WolrdPetLv";
constexpr const char* kKeyWorldPetAtk = "tkw_user_m_WorldPetAtk";
constexpr const char* kKeyWorldPetSpeed = "tkw_user_m_WorldPetSpeed";
constexpr const char* kKeyPetNum = "tkw_user_m_PetNum";
constexpr const char* kKeyWorldPetCount = "tkw_user_m_WorldPetCount";
constexpr const char* kKeyWorldZombieCount = "tkw_user_m_WorldZombieCount";
constexpr const char* kKeyWorldPetExp = "tkw_user_m_WorldPetExp";
constexpr const char* kKeyClearZombieCount = "tkw_user_m_ClearZombieCount";
constexpr const char* kKeyPetAddStar = "tkw_user_m_PetAddStar";
constexpr const char* kKeyDiePetID = "tkw_user_m_DiePetID";
constexpr const char* kKeyPetHp = "tkw_user_m_PetHp";
constexpr const char* kKeyZombieHp = "tkw_user_m_ZombieHp";
constexpr const char* kKeyState = "tkw_user_m_State";
constexpr const char* kKeyInfect = "tkw_user_m_Infect";
constexpr const char* kKeyUpgradeAtk = "tkw_user_m_UpgradeAtk";
constexpr const char* kKeyUpgradeSpeed = "tkw_user_m_UpgradeSpeed";
constexpr const char* kKeyWorldClear = "tkw_user_m_WorldClear";
constexpr const char* kKeyWorldOpen = "tkw_user_m_WorldOpen";
constexpr const char* kKeyZMaxCount = "tkw_user_m_ZMaxCount";
constexpr const char* kKeyZDie = "tkw_user_m_ZDie";
constexpr const char* kKeyPetBattleX = "tkw_user_m_PetBattleX";
constexpr const char* kKeyPetBattleY = "tkw_user_m_PetBattleY";
constexpr const char* kKeyZombieBattleX = "tkw_user_m_ZombieBattleX";
constexpr const char* kKeyZombieBattleY = "tkw_user_m_ZombieBattleY";
constexpr const char* kKeyPetInfectX = "tkw_user_m_PetInfectX";
constexpr const char* kKeyPetInfectY = "tkw_user_m_PetInfectY";
constexpr const char* kKeyWorldInTime = "tkw_user_m_WorldInTime";
constexpr const char* kKeyNowStageIndex = "tkw_usr_m_nNowStagetIndex";
constexpr const char* kKeyPlayStageIndex = "tkw_usr_m_nPlayStagetIndex";
constexpr const char* kKeyWorldMapID = "tkw_usr_m_nWorldmapID";

// The label's path through the scene's objects. It has to match the scene, or
// UpdatePlayButtonCaption finds no label and leaves the caption as it was.
constexpr const char* kPlayButtonCaption =
    "Panel (HUD)/HUD/Bottom/World Info/Button(LV Start)/Label (CurrentLv)";
// Serves both as the upper end of the valid grades and as the grade that Flower counts.
constexpr int kTopGrade = 3;
// Compared with Lv(), which is a stage id, so level 4 is reached at stage index 3.
constexpr int kFirstQuestLevel = 4;

template <class Key, class T>
T Get(const GDictionary<Key, GCryptValue<T>>& facts, const Key& key, T fallback) {
  // Looks up with find, so asking about an unknown pet or world adds no entry that a later save
  // would write out.
  const auto found = facts.find(key);
  return found == facts.end() ? fallback : found->second.value();
}

template <class Dictionary>
std::string StoredText(const Dictionary& dic) {
  return PCommon::Dic2String(dic);
}
// Being no template, this overload is preferred for the one dictionary of plain strings, the
// in-times, which have a text form of their own.
std::string StoredText(const GDictionary<int, std::string>& times) {
  return PCommon::Dic2tmString(times);
}

template <class Dictionary>
void ReadStored(Dictionary& dic, const std::string& text) {
  PCommon::String2Dic(dic, text);
}
// The counterpart of the StoredText overload for times. The two have to change together, or stored
// in-times can no longer be read.
void ReadStored(GDictionary<int, std::string>& times, const std::string& text) {
  PCommon::stTime2Dic(times, text);
}

// What a stored number may be; anything else was damaged or edited by hand.
template <class T>
struct Valid {
  // For a float, min() would be the smallest positive number; lowest() lets negative coordinates
  // through.
  T min = std::numeric_limits<T>::lowest();
  T max = std::numeric_limits<T>::max();
};
// Text ids, flags and times: nothing to check.
struct Unchecked {};

template <class T>
bool Holds(const Valid<T>& range, T value) {
  return value >= range.min && value <= range.max;  // a float that is no number fails
}
template <class T>
bool Holds(Unchecked, const T& /*value*/) {
  return true;
}
template <class T>
T Nearest(const Valid<T>& range, T value) {
  return std::clamp(value, range.min, range.max);
}
template <class T>
T Nearest(Unchecked, T value) {
  return value;
}
template <class T>
bool IsNumber(T value) {
  // Infinities and NaN are refused here, before Nearest: a NaN compares false with both ends of a
  // range, so clamping could not repair it. Whole numbers and flags pass.
  if constexpr (std::is_floating_point_v<T>) {
    return std::isfinite(value);
  } else {
    return true;
  }
}

// Ids start at 1 and indexes at 0, so the last stage is id 372 but index 371. Grades and clear
// counts are keyed by id, rewards by index.
constexpr Valid<int> kStageIDs{1, PWorldMapManager::kStageCount};
constexpr Valid<int> kStageIndexes{0, PWorldMapManager::kStageCount - 1};
constexpr Valid<int> kGrades{0, kTopGrade};
// Only the lower end is set. The number of worlds comes from the world table at run time, and Load
// applies it to the shown world alone.
constexpr Valid<int> kWorldIDs{1};
constexpr Valid<int> kNotNegative{0};
constexpr Valid<float> kNotNegativeFloat{0.0f};
constexpr Valid<float> kAnyFloat{};
// A count of the world table's, with -1 for "take the table's number".
constexpr Valid<int> kTableCount{-1};
// 0 stays valid because GetPetNum gives it for a pet without a stored look.
constexpr Valid<int> kPetLooks{0, 5};
// 6 is what GetState gives for a pet without a stored state.
constexpr Valid<int> kPetStates{0, 6};
constexpr Unchecked kAny{};

// Drops the entries whose key is no valid key or whose float is no finite number (their getter
// then gives the default) and brings every other value to the nearest valid one; one debug line
// names the stored key when anything had to be put right.
template <class Key, class T, class Keys, class Values>
void KeepValid(const char* storedKey, GDictionary<Key, GCryptValue<T>>& facts, const Keys& keys,
               const Values& values) {
  // Valid entries are gathered in a second dictionary, since erasing while iterating would upset
  // the loop. Stored grades {5: 7, 400: 2} become {5: 3}: id 400 is no stage and is dropped, grade
  // 7 comes down to 3, and the log line counts two entries.
  GDictionary<Key, GCryptValue<T>> kept;
  int corrected = 0;
  for (const auto& [key, fact] : facts) {
    const T value = fact.value();
    if (!Holds(keys, key) || !IsNumber(value)) {
      ++corrected;
      continue;
    }
    const T valid = Nearest(values, value);
    // Unchecked values come back from Nearest as they went in and so never count as corrected.
    corrected += valid != value ? 1 : 0;
    kept.emplace(key, GCryptValue<T>(valid));
  }
  if (corrected > 0) {
    platform::DebugLog::Warning("preferences: " + std::to_string(corrected) + " entries of '" +
                                storedKey + "' were out of their range and were put right");
    facts = std::move(kept);
  }
}
// The in-times hold plain strings instead of GCryptValue, so the template above cannot take them.
// This overload lets the visitor in Load treat every collection alike.
void KeepValid(const char* /*storedKey*/, GDictionary<int, std::string>& /*times*/, Unchecked,
               Unchecked) {}

std::vector<std::string> MarkedIDs(const GDictionary<std::string, GCryptValue<bool>>& flags) {
  std::vector<std::string> ids;
  for (const auto& [id, flag] : flags) {
    // Setting a flag to false keeps its entry, so being in the dictionary does not mean being
    // marked.
    if (flag.value()) {
      ids.push_back(id);
    }
  }
  return ids;
}

}  // namespace

std::string PWorldMapManager::PetID(int worldID, int petNumber) {
  // World 3, pet 7 gives "Pet307". Numbers have to stay below 100: pet 100 of world 3 would share
  // "Pet400" with pet 0 of world 4. Stored facts are found by this text, so changing the formula
  // would orphan them.
  return "Pet" + std::to_string(worldID * 100 + petNumber);
}

std::string PWorldMapManager::ZombieID(int worldID, int zombieNumber) {
  return "Zombie" + std::to_string(worldID * 100 + zombieNumber);
}

template <class Key, class T>
void PWorldMapManager::Put(Facts<Key, T>& facts, const Key& key, T value) {
  // Creates the entry when the key is new. `changed` goes up even if the value is the same, so a
  // caller that wants to spare a save compares first, as PWorldEntry does.
  facts[key].value(value);
  changed = true;
}

// --- Stage progress ---

void PWorldMapManager::nowStageIndex(int value) {
  // Writing the same index again leaves `changed` alone, so it does not cause a save of the whole
  // store.
  if (nowStageIndex() != value) {
    m_cvNowStagetIndex.value(value);
    changed = true;
  }
}

void PWorldMapManager::playStageIndex(int value) {
  if (playStageIndex() != value) {
    m_cvPlayStagetIndex.value(value);
    changed = true;
  }
}

void PWorldMapManager::eventStageIndex(const std::string& value) {
  if (eventStageIndex() != value) {
    m_cvEventStageIndex.value(value);
    changed = true;
  }
}

int PWorldMapManager::GetStageID(int nStageIndex) const {
  const auto found = m_hashStageID.find(nStageIndex);
  return found == m_hashStageID.end() ? -1 : found->second;
}

int PWorldMapManager::GetStageClearGrade(int nStageID) const {
  return Get(m_hashClearGrade, nStageID, 0);
}

void PWorldMapManager::UpdateStageClearGrade(int nStageID, int nGrade) {
  // The first clear of a stage creates its entry here. After that a grade can only rise: with 2
  // stored, a 1 changes nothing and a 3 replaces it.
  GCryptValue<int>& grade = m_hashClearGrade[nStageID];
  if (grade.value() < nGrade) {
    grade.value(nGrade);
  }
  // Makes Flower count again on its next call. Without it a newly won top grade would not show in
  // the total.
  m_nFlowerCache = -1;
  changed = true;
}

int PWorldMapManager::GetStageClearCount(int nStageID) const {
  return Get(m_hashClearCount, nStageID, 0);
}

int PWorldMapManager::Flower() const {
  // -1 can never be a real count, so it marks the cache as stale. Anything that changes
  // m_hashClearGrade has to set it back, as UpdateStageClearGrade and Load do.
  if (m_nFlowerCache == -1) {
    m_nFlowerCache = static_cast<int>(
        std::count_if(m_hashClearGrade.begin(), m_hashClearGrade.end(),
                      [](const auto& entry) { return entry.second.value() == kTopGrade; }));
  }
  return m_nFlowerCache;
}

void PWorldMapManager::OnStartLv() {
  if (PStrawberryLevelFlag* flag = PStrawberryLevelFlag::Find()) {
    flag->ClearStrawBerryLevel();
  }
  // Set before the scene loads, because the level scene plays this index. Index 299 is the last
  // fixed stage and plays itself; from 300 on the level drawn by _Init is played, the same one the
  // button's caption names.
  playStageIndex(nowStageIndex() < kFixedStageCount ? nowStageIndex() : randLevel);
  platform::Engine::Current().scenes().LoadScene("Level");
}

void PWorldMapManager::ShowAllLevelClear() {
  if (PUIPopup* popup = PWorldMapUIManager::Inst().uiPopupLevelMaxClear()) {
    popup->Show();
  }
}

void PWorldMapManager::Init() {
  PSceneWorldMap* scene = PSceneWorldMap::Find();
  // The switch rebuilds the shown world from this store, so a world that runs (after a lock gate
  // opened, from the test tools) is written back first. At the map's own start no world runs
  // yet, and the overlay's own switch has just placed the new world from the store.
  if (scene != nullptr && !scene->IsChangingMap()) {
    // Without a live world, PetWorldSnapshot would still stamp the current time as the world's
    // in-time. At the map's start that would overwrite the moment the player left, and with it the
    // length of the absence.
    if (PWorldSettingManager::Find() != nullptr) {
      PetWorldSnapshot();
    }
    scene->ChangeMap(worldMapID());
  }
  // Runs even without a map scene or in the middle of a switch, so the stage table and the random
  // level are set after every Init.
  _Init();
}

void PWorldMapManager::_Init() {
  // The level is worked out from the index, not taken from Lv(), which is still -1 here on the
  // first run.
  PUserManager::Inst().Nowlevel(nowStageIndex() + 1);
  // The table has to be full before ShowStageProgress, which asks Lv(). With an empty table Lv()
  // is -1 and neither of its conditions could hold.
  m_hashStageID.clear();
  for (int index = 0; index < kStageCount; ++index) {
    m_hashStageID.emplace(index, index + 1);
  }
  ShowStageProgress();
  // The cast drops the fraction: a draw of 57.8 gives index 57, shown as "Random Level 58".
  // Starting at 1 leaves out the first stage, index 0. The draw has to come before the caption,
  // which shows it.
  randLevel =
      static_cast<int>(platform::GameRandom().Range(1.0f, static_cast<float>(kFixedStageCount)));
  UpdatePlayButtonCaption();
}

void PWorldMapManager::ShowStageProgress() {
  if (Lv() >= kFirstQuestLevel && !QuestTutorial()) {
    QuestTutorial(true);
  }
  // Lv() is a stage id, so above 300 means stage index 300 or beyond, with every fixed stage
  // behind the player. The count goes up before the scene is looked for, so the one notice is used
  // up even when there is no map scene to show it.
  if (Lv() > kFixedStageCount && maxLvPopCount == 0) {
    ++maxLvPopCount;
    if (PSceneWorldMap* scene = PSceneWorldMap::Find()) {
      scene->ShowLevelMaxClear();
    }
  }
}

void PWorldMapManager::UpdatePlayButtonCaption() const {
  platform::GameObject* object = platform::Engine::Current().world().Find(kPlayButtonCaption);
  platform::Label* caption = object != nullptr ? object->GetComponent<platform::Label>() : nullptr;
  if (caption == nullptr) {
    platform::DebugLog::Warning("The play button has no level caption to show the stage on");
    return;
  }
  // Both captions show index + 1: index 41 reads "Level 42", while index 300 reads "Random Level"
  // with the drawn stage's number.
  caption->SetText(nowStageIndex() >= kFixedStageCount
                       ? "Random Level " + std::to_string(randLevel + 1)
                       : "Level " + std::to_string(nowStageIndex() + 1));
}

void PWorldMapManager::PetWorldSnapshot() {
  PWorldSettingManager* world = PWorldSettingManager::Find();
  if (world == nullptr) {
    // This only changes memory and raises `changed`; the time reaches the preferences with the
    // next local Save.
    SetWorldInTime(worldMapID(), platform::Engine::Current().clock().Now().ToInvariantString());
    return;
  }
  // The snapshot comes before the save, so that what it records is there to be saved.
  world->PetWorldSnapshot();
  world->Save(false);
}

// --- Worlds ---

void PWorldMapManager::worldMapID(int value) {
  if (worldMapID() != value) {
    m_cvWorldMapID.value(value);
    changed = true;
  }
}

void PWorldMapManager::SetWorldOpen(const std::string& WorldID, bool Open) {
  Put(m_WorldOpen, WorldID, Open);
}
bool PWorldMapManager::GetWorldOpen(const std::string& WorldID) const {
  return Get(m_WorldOpen, WorldID, false);
}
void PWorldMapManager::SetWorldClear(const std::string& WorldID, bool Clear) {
  Put(m_WorldClear, WorldID, Clear);
}
bool PWorldMapManager::GetWorldClear(const std::string& WorldID) const {
  return Get(m_WorldClear, WorldID, false);
}

std::vector<std::string> PWorldMapManager::OpenWorldIDs() const {
  return MarkedIDs(m_WorldOpen);
}
std::vector<std::string> PWorldMapManager::ClearedWorldIDs() const {
  return MarkedIDs(m_WorldClear);
}

void PWorldMapManager::SetWorldInTime(int WorldID, const std::string& time) {
  // The times are plain strings, which Put does not take, so the entry and `changed` are set by
  // hand.
  m_WorldInTime[WorldID] = time;
  changed = true;
}

std::optional<std::string> PWorldMapManager::GetWorldInTime(int WorldID) const {
  const auto found = m_WorldInTime.find(WorldID);
  if (found == m_WorldInTime.end()) {
    // No value means the world has never been stamped, which a caller can tell apart from any
    // stored text.
    return std::nullopt;
  }
  return found->second;
}

// --- Stored facts of the pet worlds ---

void PWorldMapManager::SetWorldPetLv(const std::string& petID, int value) {
  Put(m_WorldPetLv, petID, value);
}
int PWorldMapManager::GetWorldPetLv(const std::string& petID) const {
  return Get(m_WorldPetLv, petID, 0);
}
void PWorldMapManager::SetWorldPetAtk(const std::string& petID, int value) {
  Put(m_WorldPetAtk, petID, value);
}
int PWorldMapManager::GetWorldPetAtk(const std::string& petID) const {
  return Get(m_WorldPetAtk, petID, 0);
}
void PWorldMapManager::SetWorldPetSpeed(const std::string& petID, float value) {
  Put(m_WorldPetSpeed, petID, value);
}
float PWorldMapManager::GetWorldPetSpeed(const std::string& petID) const {
  // A pet whose stored cool time was dropped on loading for not being a finite number also gets
  // this 100.
  return Get(m_WorldPetSpeed, petID, 100.0f);
}
void PWorldMapManager::SetPetNum(const std::string& petID, int value) {
  Put(m_PetNum, petID, value);
}
int PWorldMapManager::GetPetNum(const std::string& petID) const {
  return Get(m_PetNum, petID, 0);
}
void PWorldMapManager::SetWorldPetExp(const std::string& petID, float value) {
  Put(m_WorldPetExp, petID, value);
}
float PWorldMapManager::GetWorldPetExp(const std::string& petID) const {
  return Get(m_WorldPetExp, petID, 0.0f);
}
void PWorldMapManager::SetWorldPetCount(int worldID, int value) {
  Put(m_WorldPetCount, worldID, value);
}
int PWorldMapManager::GetWorldPetCount(int worldID) const {
  // -1 rather than 0, because 0 is a real count: a world with no pets left must not look like one
  // that was never recorded. The other counts of a world follow the same rule.
  return Get(m_WorldPetCount, worldID, -1);
}
void PWorldMapManager::SetWorldZombieCount(int worldID, int value) {
  Put(m_WorldZombieCount, worldID, value);
}
int PWorldMapManager::GetWorldZombieCount(int worldID) const {
  return Get(m_WorldZombieCount, worldID, -1);
}
void PWorldMapManager::SetClearZombieCount(int worldID, int value) {
  Put(m_ClearZombieCount, worldID, value);
}
int PWorldMapManager::GetClearZombieCount(int worldID) const {
  return Get(m_ClearZombieCount, worldID, -1);
}
void PWorldMapManager::SetZMaxCount(int worldID, int value) {
  Put(m_ZMaxCount, worldID, value);
}
int PWorldMapManager::GetZMaxCount(int worldID) const {
  return Get(m_ZMaxCount, worldID, -1);
}
void PWorldMapManager::SetPetAddStar(int worldID, int value) {
  Put(m_PetAddStar, worldID, value);
}
int PWorldMapManager::GetPetAddStar(int worldID) const {
  return Get(m_PetAddStar, worldID, 0);
}
void PWorldMapManager::SetDiePetID(const std::string& petID, bool value) {
  Put(m_DiePetID, petID, value);
}
bool PWorldMapManager::GetDiePetID(const std::string& petID) const {
  return Get(m_DiePetID, petID, false);
}
void PWorldMapManager::SetPetHp(const std::string& petID, int value) {
  // Stored as given, without the floor of 0 that SetZombieHp applies.
  Put(m_PetHp, petID, value);
}
int PWorldMapManager::GetPetHp(const std::string& petID) const {
  // A pet without stored HP gets 0, which counts as full health, so a new pet needs no entry.
  return Get(m_PetHp, petID, 0);
}
// A zombie beaten below zero has none left: the stored HP is never negative.
void PWorldMapManager::SetZombieHp(const std::string& zombieID, int value) {
  // A zombie with 5 HP that takes 8 damage arrives here as -3 and is stored as 0.
  Put(m_ZombieHp, zombieID, std::max(0, value));
}
int PWorldMapManager::GetZombieHp(const std::string& zombieID) const {
  // 0 stands both for a beaten zombie and for one without an entry, so HP alone cannot tell them
  // apart; the flag behind GetDieZombieID is kept separately.
  return Get(m_ZombieHp, zombieID, 0);
}
void PWorldMapManager::SetState(const std::string& petID, int value) {
  Put(m_State, petID, value);
}
int PWorldMapManager::GetState(const std::string& petID) const {
  return Get(m_State, petID, 6);
}
void PWorldMapManager::SetInfect(const std::string& petID, float value) {
  Put(m_Infect, petID, value);
}
float PWorldMapManager::GetInfect(const std::string& petID) const {
  return Get(m_Infect, petID, 0.0f);
}
void PWorldMapManager::SetUpgradeAtk(const std::string& petID, int value) {
  Put(m_UpgradeAtk, petID, value);
}
int PWorldMapManager::GetUpgradeAtk(const std::string& petID) const {
  return Get(m_UpgradeAtk, petID, 6);
}
void PWorldMapManager::SetUpgradeSpeed(const std::string& petID, int value) {
  Put(m_UpgradeSpeed, petID, value);
}
int PWorldMapManager::GetUpgradeSpeed(const std::string& petID) const {
  return Get(m_UpgradeSpeed, petID, 6);
}
void PWorldMapManager::SetDieZombieID(const std::string& zombieID, bool value) {
  Put(m_ZDie, zombieID, value);
}
bool PWorldMapManager::GetDieZombieID(const std::string& zombieID) const {
  return Get(m_ZDie, zombieID, false);
}
void PWorldMapManager::SetPetBattleX(const std::string& petID, float value) {
  // X and Y are separate entries under the same id, so a position is complete only after both
  // setters have run. The zombie and infection positions work the same way.
  Put(m_PetBattleX, petID, value);
}
float PWorldMapManager::GetPetBattleX(const std::string& petID) const {
  return Get(m_PetBattleX, petID, 0.0f);
}
void PWorldMapManager::SetPetBattleY(const std::string& petID, float value) {
  Put(m_PetBattleY, petID, value);
}
float PWorldMapManager::GetPetBattleY(const std::string& petID) const {
  return Get(m_PetBattleY, petID, 0.0f);
}
void PWorldMapManager::SetZombieBattleX(const std::string& zombieID, float value) {
  Put(m_ZombieBattleX, zombieID, value);
}
float PWorldMapManager::GetZombieBattleX(const std::string& zombieID) const {
  return Get(m_ZombieBattleX, zombieID, 0.0f);
}
void PWorldMapManager::SetZombieBattleY(const std::string& zombieID, float value) {
  Put(m_ZombieBattleY, zombieID, value);
}
float PWorldMapManager::GetZombieBattleY(const std::string& zombieID) const {
  return Get(m_ZombieBattleY, zombieID, 0.0f);
}
void PWorldMapManager::SetPetInfectX(const std::string& petID, float value) {
  Put(m_PetInfectX, petID, value);
}
float PWorldMapManager::GetPetInfectX(const std::string& petID) const {
  return Get(m_PetInfectX, petID, 0.0f);
}
void PWorldMapManager::SetPetInfectY(const std::string& petID, float value) {
  Put(m_PetInfectY, petID, value);
}
float PWorldMapManager::GetPetInfectY(const std::string& petID) const {
  return Get(m_PetInfectY, petID, 0.0f);
}

// --- Load and save ---

// Each stored collection with its key and what its keys and values may be.
template <class Visit>
void PWorldMapManager::VisitStoredCollections(Visit&& visit) {
  // A collection added to this list is both loaded and saved; one left out lives only as long as
  // the process. The order does not matter, as each has its own key. Changing a range affects only
  // what Load repairs, since the setters do not check against it.
  visit(kKeyClearGrade, m_hashClearGrade, kStageIDs, kGrades);
  visit(kKeyReward, m_hashReward, kStageIndexes, kAny);
  visit(kKeyClearCount, m_hashClearCount, kStageIDs, kNotNegative);
  visit(kKeyWorldPetLv, m_WorldPetLv, kAny, kNotNegative);
  visit(kKeyWorldPetAtk, m_WorldPetAtk, kAny, kNotNegative);
  visit(kKeyWorldPetSpeed, m_WorldPetSpeed, kAny, kNotNegativeFloat);
  visit(kKeyPetNum, m_PetNum, kAny, kPetLooks);
  visit(kKeyWorldPetCount, m_WorldPetCount, kWorldIDs, kTableCount);
  visit(kKeyWorldZombieCount, m_WorldZombieCount, kWorldIDs, kTableCount);
  visit(kKeyWorldPetExp, m_WorldPetExp, kAny, kNotNegativeFloat);
  visit(kKeyClearZombieCount, m_ClearZombieCount, kWorldIDs, kTableCount);
  visit(kKeyPetAddStar, m_PetAddStar, kWorldIDs, kAny);  // 0 or less: the table's price
  visit(kKeyDiePetID, m_DiePetID, kAny, kAny);
  visit(kKeyPetHp, m_PetHp, kAny, kAny);  // 0 or less: full
  visit(kKeyZombieHp, m_ZombieHp, kAny, kNotNegative);
  visit(kKeyState, m_State, kAny, kPetStates);
  visit(kKeyInfect, m_Infect, kAny, kNotNegativeFloat);
  visit(kKeyUpgradeAtk, m_UpgradeAtk, kAny, kNotNegative);
  visit(kKeyUpgradeSpeed, m_UpgradeSpeed, kAny, kNotNegative);
  visit(kKeyWorldClear, m_WorldClear, kAny, kAny);
  visit(kKeyWorldOpen, m_WorldOpen, kAny, kAny);
  visit(kKeyZMaxCount, m_ZMaxCount, kWorldIDs, kTableCount);
  visit(kKeyZDie, m_ZDie, kAny, kAny);
  visit(kKeyPetBattleX, m_PetBattleX, kAny, kAnyFloat);
  visit(kKeyPetBattleY, m_PetBattleY, kAny, kAnyFloat);
  visit(kKeyZombieBattleX, m_ZombieBattleX, kAny, kAnyFloat);
  visit(kKeyZombieBattleY, m_ZombieBattleY, kAny, kAnyFloat);
  visit(kKeyPetInfectX, m_PetInfectX, kAny, kAnyFloat);
  visit(kKeyPetInfectY, m_PetInfectY, kAny, kAnyFloat);
  // Both rules have to be kAny here: the KeepValid overload for times accepts nothing else.
  visit(kKeyWorldInTime, m_WorldInTime, kAny, kAny);
}

void PWorldMapManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: there is nothing to read, and the progress stays as it is.
    return;
  }
  // The lambda is generic because the collections differ in key and value type; the overloads of
  // ReadStored and KeepValid sort them out. Reading comes first, as KeepValid works on the filled
  // collection.
  VisitStoredCollections(
      [](const char* key, auto& collection, const auto& keys, const auto& values) {
        ReadStored(collection, GCryptPlayerPrefs::GetString(key, ""));
        KeepValid(key, collection, keys, values);
      });
  // The grades have just been read anew, so a count made before the load no longer holds.
  m_nFlowerCache = -1;
  const int frontier = GCryptPlayerPrefs::GetInt(kKeyNowStageIndex, 0);
  // The last argument is the replacement for an index out of range. Here it is the nearest valid
  // one, so 500 becomes 371 and -3 becomes 0, and a player far ahead is not sent back to the
  // start.
  nowStageIndex(GValueParse::Checked(kKeyNowStageIndex, frontier, kStageIndexes.min,
                                     kStageIndexes.max, Nearest(kStageIndexes, frontier)));
  // A world that does not exist shows the first one, the world every player has entered.
  const int lastWorld = std::max(kWorldIDs.min, PWorldMapArea::WorldCount());
  // lastWorld is at least 1 even when the world table is empty, so the range always contains the
  // fallback. With five worlds a stored 9 gives world 1, not the nearest, 5.
  worldMapID(GValueParse::Checked(kKeyWorldMapID, GCryptPlayerPrefs::GetInt(kKeyWorldMapID, 1),
                                  kWorldIDs.min, lastWorld, 1));
  // The setters above may have raised the flag, though nothing new has happened since the store
  // was read. Repaired values therefore stay in memory until a later change brings on a save.
  changed = false;
}

bool PWorldMapManager::Save(bool cloud) {
  if (cloud) {
    changed = true;  // cloud saves are switched off: nothing is sent
    return true;
  }
  if (!changed) {
    // False means that there was nothing to write; true follows a full write or a cloud request.
    return false;
  }
  // One change anywhere rewrites every collection, as there is no record of which one changed.
  VisitStoredCollections(
      [](const char* key, const auto& collection, const auto& /*keys*/, const auto& /*values*/) {
        GCryptPlayerPrefs::SetString(key, StoredText(collection));
      });
  // Single numbers are no dictionaries, so they are written here by hand and do not pass through
  // the visitor.
  GCryptPlayerPrefs::SetInt(kKeyNowStageIndex, nowStageIndex());
  GCryptPlayerPrefs::SetInt(kKeyPlayStageIndex, playStageIndex());
  GCryptPlayerPrefs::SetInt(kKeyWorldMapID, worldMapID());
  // Lowered only after everything has been handed to the preferences; from here on Save returns at
  // once until a setter raises it again.
  changed = false;
  return true;
}
