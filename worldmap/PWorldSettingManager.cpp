/*
 * Runs one pet world: it restores the stored pets and zombies, adds zombie batches on a timer,
 * sells new pets and offers the next world once enough zombies are defeated. Start reads the timer
 * and the world's settings, then a routine places the pets and after them the zombies; FixedUpdate
 * adds batches only when that is done. The event methods keep the counters in step as pets are
 * infected, rescued or turned and zombies are killed. Most counters are mirrored in
 * PWorldMapManager, so that a later visit continues from them.
 */
#include "worldmap/PWorldSettingManager.h"

#include <algorithm>
#include <cmath>

#include "data/PCsvManager.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GText.h"
#include "platform/DateTime.h"
#include "platform/DebugLog.h"
#include "platform/GameRandom.h"
#include "worldmap/PBattle.h"
#include "worldmap/PState.h"
#include "worldmap/PUIPopupWorldMapNext.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/WCameraBoundSet.h"
#include "worldmap/ZombieState.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

constexpr const char* kCameraContainer = "UI Root (2D)/Drag region (Camera)/Container";
constexpr const char* kWorldName = "Label (worldName)";
constexpr const char* kWorldNamePrefix = "World-";  // the world's name: "World-1" and so on
constexpr std::size_t kBackgroundChild = 4;
// The share of the table price added at each purchase. The rise is linear, not compound: a table
// price of 15 gives 4.5, cut to 4 when added, so the prices run 15, 19, 23.
constexpr float kPriceRise = 0.3f;

PWorldMapManager& Progress() {
  return PWorldMapManager::Inst();
}

int Clover() {
  return PUserManager::Inst().Clover();
}

// Compares the squared length, so anything within 0.00001 of the origin counts as zero. Zero
// stands for "no position given" throughout this code.
bool IsZero(Vec3 position) {
  return position.x * position.x + position.y * position.y + position.z * position.z < 1e-10f;
}

template <class T>
void Show(const Ref<T>& object, bool shown) {
  if (object) {
    object->SetActive(shown);
  }
}

// Forgets everything stored of a pet number that is used again.
void ResetPet(const std::string& id) {
  PWorldMapManager& p = Progress();
  // The mark has to go, or SpawnPet would refuse the number that ReuseNumber has just handed it.
  p.SetDiePetID(id, false);
  // A look of 0 makes SpawnPet draw a new one.
  p.SetPetNum(id, 0);
  p.SetWorldPetLv(id, 0);
  p.SetWorldPetExp(id, 0);
  p.SetWorldPetAtk(id, 0);
  p.SetWorldPetSpeed(id, 100.0f);
  p.SetUpgradeAtk(id, 6);
  p.SetUpgradeSpeed(id, 6);
  p.SetPetHp(id, 0);
  p.SetState(id, static_cast<int>(PState::STATE::Total));
  p.SetInfect(id, 0);
  // With all four coordinates at zero, SpawnPet leaves the new pet at its random spawn point
  // instead of where the old one stood.
  p.SetPetBattleX(id, 0);
  p.SetPetBattleY(id, 0);
  p.SetPetInfectX(id, 0);
  p.SetPetInfectY(id, 0);
}

void ResetZombie(const std::string& id) {
  PWorldMapManager& p = Progress();
  p.SetDieZombieID(id, false);
  p.SetZombieHp(id, 0);
  p.SetZombieBattleX(id, 0);
  p.SetZombieBattleY(id, 0);
}

}  // namespace

PWorldSettingManager* PWorldSettingManager::Find() {
  return platform::Engine::Current().world().FindComponent<PWorldSettingManager>();
}

std::string PWorldSettingManager::PetID(int number) const {
  return PWorldMapManager::PetID(m_worldID, number);
}

std::string PWorldSettingManager::ZombieID(int number) const {
  return PWorldMapManager::ZombieID(m_worldID, number);
}

void PWorldSettingManager::OnCreate() {
  // A zero wait is due at once; Load replaces it in Start when a time is stored.
  m_spawnTime.Reset(0, 0, 0);
}

void PWorldSettingManager::Start() {
  // The background is found by its place among the children, so reordering them in the scene
  // changes which sprite bounds the camera.
  if (gameObject().childCount() > kBackgroundChild) {
    bgImg = gameObject().child(kBackgroundChild).GetComponent<platform::Sprite>();
  }
  GameObject* container = gameObject().world().Find(kCameraContainer);
  boundCamera = container != nullptr ? container->GetComponent<WCameraBoundSet>() : nullptr;
  if (bgImg && boundCamera) {
    boundCamera->SetCameraBound(*bgImg);
  } else {
    platform::DebugLog::Error("The pet world has no background or drag region to bound the map by");
  }
  Load(false);
  ReadDelayInspect();
  const std::string id = std::to_string(m_worldID);
  // WorldClear of the world before this one reads this flag, so a world once entered is not
  // offered again.
  if (!Progress().GetWorldOpen(id)) {
    Progress().SetWorldOpen(id, true);
  }
  NowZombie = 0;
  PetCount = gameObject().world().FindByName(kPetCount);
  if (GameObject* name = gameObject().world().FindByName(kWorldName)) {
    uiWorldname = name->GetComponent<platform::Label>();
    if (uiWorldname) {
      const std::string key = kWorldNamePrefix + id;
      uiWorldname->SetText(GText::LocalText(key));
    }
  }
  // Has to come before the routine, which needs the initial counts, the limits and the pet price.
  BaseSetting();
  // The actors' stat tables are read before the first of them appears.
  PCsvManager::Inst().csvPetStatCsv();
  PCsvManager::Inst().csvZombieStat();
  StartRoutine(SpawnPetZombie());
}

// Measures the seconds since the stamp that PetWorldSnapshot last stored: a stamp of 12:00:00 read
// at 12:05:00 gives 300. It stays 0 when there is no stamp or it can't be parsed.
void PWorldSettingManager::ReadDelayInspect() {
  DelayInspect = 0;
  const std::optional<std::string> inTime = Progress().GetWorldInTime(m_worldID);
  if (!inTime || inTime->empty()) {
    return;
  }
  if (const auto left = platform::DateTime::ParseStamp(*inTime)) {
    DelayInspect =
        static_cast<float>(platform::Engine::Current().clock().Now().SecondsSince(*left));
  }
}

// Takes the world's settings from its table row, with stored progress going before the table where
// there is some. Without a row the fields keep the values they had.
void PWorldSettingManager::BaseSetting() {
  const PWorldBattle* row = PCsvManager::Inst().csvWorldBattle().Find(m_worldID);
  if (row == nullptr) {
    platform::DebugLog::Error("The world table has no row for world " + std::to_string(m_worldID));
    return;
  }
  PWorldMapManager& p = Progress();
  InitPet = row->InitPet.value();
  InitZombie = row->InitZombie.value();
  PMaxCount = row->PCount.value();
  ZMinCount = row->Min.value();
  SpawnCount = row->Count.value();
  WorldNeedStar = row->OpenStar.value();
  ZombieSpawnTime = static_cast<float>(row->Spawn.value());
  // The stored limit can be above the table's, because each pet that turns into a zombie raises it
  // for good: a table maximum of 10 becomes 11 after one such pet.
  ZMaxCount = std::max(row->Max.value(), p.GetZMaxCount(m_worldID));
  const int storedPrice = p.GetPetAddStar(m_worldID);
  AddPetStar = storedPrice > 0 ? storedPrice : row->cvAddPetStar.value();
  PlusAddStar = static_cast<float>(row->cvAddPetStar.value()) * kPriceRise;
  const int storedClear = p.GetClearZombieCount(m_worldID);
  // Zero is a real stored value here, a world with nothing left to defeat; only a negative one
  // means nothing is stored. The price above treats zero as not stored.
  ClearZombie = storedClear >= 0 ? storedClear : row->Zombie.value();
  // Written back at once because SpawnZombie compares against the stored count, which has to exist
  // before the first zombie.
  p.SetClearZombieCount(m_worldID, ClearZombie);
}

platform::Routine PWorldSettingManager::SpawnPetZombie() {
  // The spawn points have to be collected before the first actor is placed.
  SetPetZombie();
  co_await platform::NextFrame{};
  PWorldMapManager& p = Progress();
  WorldPetCount = p.GetWorldPetCount(m_worldID);
  // Negative means the count was never stored. A stored 0 is kept, so a world that lost its pets
  // doesn't get the initial ones again.
  if (WorldPetCount < 0) {
    WorldPetCount = InitPet;
    p.SetWorldPetCount(m_worldID, WorldPetCount);
  }
  // The loop counts pets placed, not numbers tried, because SpawnPet refuses dead numbers. With 3
  // pets stored and number 2 dead, it places numbers 1, 3 and 4. The bound on value keeps it from
  // reaching the reuse of numbers.
  for (int value = 0, spawned = 0; spawned < WorldPetCount && value < kHighestNumber; ++value) {
    spawned += SpawnPet(value) ? 1 : 0;
  }
  SetPetCount();
  WorldZombieCount = p.GetWorldZombieCount(m_worldID);
  if (WorldZombieCount < 0) {
    WorldZombieCount = InitZombie;
    p.SetWorldZombieCount(m_worldID, WorldZombieCount);
  }
  co_await _InitZombies();
}

// Fills the spawn and way point lists from the children of four named groups. A missing group
// leaves its list empty, which SpawnPoint handles for the spawn lists.
void PWorldSettingManager::SetPetZombie() {
  const auto collect = [this](const char* name, Ref<GameObject>& group,
                              std::vector<Ref<GameObject>>& points) {
    GameObject* found = gameObject().FindChild(name);
    group = found;
    for (std::size_t i = 0; found != nullptr && i < found->childCount(); ++i) {
      points.emplace_back(found->child(i));
    }
  };
  collect("Spawns (Zombie)", zSpwan, ZombieSpawn);
  collect("Spawns (Pet)", pSpwan, PetSpawn);
  collect("WayPoints (Zombie)", zWaypoin, ZombieWayPoint);
  collect("WayPoints(Pet)", pWaypoin, PetWayPoint);
}

platform::Routine PWorldSettingManager::_InitZombies() {
  for (int i = 0; i < WorldZombieCount; ++i) {
    // One zombie a frame spreads the cost of making them. SpawnZombie may refuse some, so fewer
    // than WorldZombieCount can appear.
    SpawnZombie({}, false);
    co_await platform::NextFrame{};
  }
  m_zombiesPlaced = true;
  const std::string id = std::to_string(m_worldID);
  if (Progress().GetWorldClear(id)) {
    // A cleared world makes its offer again on each visit, until WorldClear finds the next world
    // open.
    WorldClear();
  } else if (ClearZombie <= 0) {
    Progress().SetWorldClear(id, true);
    WorldClear();
  }
}

Vec3 PWorldSettingManager::SpawnPoint(const std::vector<Ref<GameObject>>& points) const {
  if (points.empty()) {
    platform::DebugLog::Error("The pet world has no spawn point: the actor starts at the origin");
    return {};
  }
  const int index = platform::GameRandom().Range(0, static_cast<int>(points.size()));
  const GameObject* point = points[static_cast<std::size_t>(index)].get();
  return point != nullptr ? point->transform().position() : Vec3{};
}

// Actors become siblings of this object, not children, so destroying it doesn't remove them;
// CleanWorldMap does that one by one. The position is in world space, while stored battle
// positions are applied afterwards as local ones.
GameObject* PWorldSettingManager::Place(const std::string& path, Vec3 position) {
  platform::Engine& engine = platform::Engine::Current();
  GameObject* actor = engine.templates().Instantiate(engine.world(), path, gameObject().parent());
  if (actor != nullptr) {
    actor->transform().SetPosition(position);
    actor->transform().SetLocalScale(Vec3::One());
  }
  return actor;
}

// Takes the lowest dead number and wipes its stored data, so the new actor inherits nothing: with
// 3 and 7 dead it returns 3.
int PWorldSettingManager::ReuseNumber(bool pet) {
  for (int n = 1; n <= kHighestNumber; ++n) {
    const std::string id = pet ? PetID(n) : ZombieID(n);
    if (pet ? Progress().GetDiePetID(id) : Progress().GetDieZombieID(id)) {
      pet ? ResetPet(id) : ResetZombie(id);
      return n;
    }
  }
  return kHighestNumber;
}

// Value is the number before the one to place: 0 places pet 1. PETID keeps the number tried even
// on failure, which is what lets SpawnNextPet move on. False means the number is dead or the
// object could not be made.
bool PWorldSettingManager::SpawnPet(int Value) {
  PETID = Value + 1;
  if (PETID > kHighestNumber) {
    PETID = ReuseNumber(true);
  }
  PWorldMapManager& p = Progress();
  const std::string id = PetID(PETID);
  if (p.GetDiePetID(id)) {
    return false;
  }
  int look = p.GetPetNum(id);
  if (look <= 0) {
    look = platform::GameRandom().RangeInclusive(1, kPetLooks);
    // Storing the look gives the pet the same appearance on the next visit.
    p.SetPetNum(id, look);
  }
  GameObject* object = Place(kPetPrefix + std::to_string(look), SpawnPoint(PetSpawn));
  if (object == nullptr) {
    return false;
  }
  PState& pet = object->AddComponent<PState>();
  m_PetState.emplace_back(pet);
  pet.PTYPE = PState::Type::Pet;
  pet.stPetID = id;
  pet.SetStatus();
  const Vec3 battle{p.GetPetBattleX(id), p.GetPetBattleY(id), 0};
  const Vec3 infect{p.GetPetInfectX(id), p.GetPetInfectY(id), 0};
  // The battle position goes before the infection position; with neither stored the pet stays at
  // its spawn point.
  if (!IsZero(battle)) {
    object->transform().SetLocalPosition(battle);
  } else if (!IsZero(infect)) {
    object->transform().SetLocalPosition(infect);
  }
  // Before the world counts its zombies to clear, so that an infected pet is one of them.
  pet.RestoreInfection();
  return true;
}

// A zero position asks for a random spawn point. Infect marks the zombie that replaces a turned
// pet: it skips the limits, since its place is already counted in ClearZombie and ZMaxCount.
void PWorldSettingManager::SpawnZombie(Vec3 position, bool Infect) {
  if (!Infect &&
      (NowZombie >= ZMaxCount || NowZombie >= Progress().GetClearZombieCount(m_worldID) ||
       NowZombie >= ClearZombie - InsfectorCount)) {
    return;
  }
  ++ZombieIdValue;
  ++NowZombie;
  const int look = platform::GameRandom().RangeInclusive(1, kZombieLooks);
  GameObject* object = Place(kZombiePrefix + std::to_string(look),
                             IsZero(position) ? SpawnPoint(ZombieSpawn) : position);
  if (object == nullptr) {
    // Takes back the increment above, so that callers comparing NowZombie before and after see no
    // new zombie.
    --NowZombie;
    return;
  }
  ZombieState& zombie = object->AddComponent<ZombieState>();
  // Moves past the numbers of dead zombies: if 4 and 5 are dead, a start at 4 ends at 6. Beyond
  // the highest number a dead one is wiped and used again.
  while (true) {
    if (ZombieIdValue > kHighestNumber) {
      ZombieIdValue = ReuseNumber(false);
      break;
    }
    if (!Progress().GetDieZombieID(ZombieID(ZombieIdValue))) {
      break;
    }
    ++ZombieIdValue;
  }
  zombie.ZombieID = ZombieID(ZombieIdValue);
  const Vec3 battle{Progress().GetZombieBattleX(zombie.ZombieID),
                    Progress().GetZombieBattleY(zombie.ZombieID), 0};
  if (!IsZero(battle)) {
    object->transform().SetLocalPosition(battle);
  }
  m_ZombieState.emplace_back(zombie);
  zombie.SetStatus();
}

void PWorldSettingManager::FixedUpdate() {
  UpdateZomibeExpiredTime();
  UpdateAddPetButton();
}

void PWorldSettingManager::UpdateZomibeExpiredTime() {
  // The stored zombies come first: a batch due at the world start follows them.
  if (!m_zombiesPlaced || NowZombie > ZMinCount || !m_spawnTime.IsExpired()) {
    return;
  }
  // The timer restarts even when no zombie can be added below, so the next attempt waits a full
  // interval.
  m_spawnTime.Reset(0, 0, static_cast<int>(ZombieSpawnTime));
  changed = true;
  // A batch held back by the limit keeps its size in NowSpawn; a new one is taken only when the
  // last is used up.
  if (NowSpawn == 0) {
    NowSpawn = SpawnCount;
  }
  if (NowSpawn <= 0 || NowZombie >= ZMaxCount) {
    return;
  }
  const int before = NowZombie;
  for (; NowSpawn > 0; --NowSpawn) {
    SpawnZombie({}, false);
  }
  // The loop counts down even when SpawnZombie refuses, so the growth of NowZombie is what counts.
  // A batch of 5 with 8 zombies and a limit of 10 adds at most 2.
  WorldZombieCount += NowZombie - before;
  Progress().SetWorldZombieCount(m_worldID, WorldZombieCount);
}

// Finds the counter's parts by child name and refreshes the price and the count. It picks the
// button by price alone; UpdateAddPetButton adds the check for room at the next FixedUpdate.
void PWorldSettingManager::SetPetCount() {
  for (std::size_t i = 0; PetCount && i < PetCount->childCount(); ++i) {
    GameObject& child = PetCount->child(i);
    if (child.name() == "Label (Txt)") {
      CountText = child.GetComponent<platform::Label>();
    } else if (child.name() == "Button (Able)" || child.name() == "Button (Disable)") {
      const bool able = child.name() == "Button (Able)";
      (able ? CountAble : CountDisAble) = child;
      GameObject* price = child.FindChild("Label (Price)");
      platform::Label* label = price != nullptr ? price->GetComponent<platform::Label>() : nullptr;
      (able ? CountAbleText : CountDisAbleText) = label;
      if (label != nullptr) {
        label->SetNumber(AddPetStar);
      }
    }
  }
  const bool affordable = Clover() >= AddPetStar;
  Show(CountDisAble, !affordable);
  Show(CountAble, affordable);
  if (CountText) {
    CountText->SetText(std::to_string(WorldPetCount) + "/" + std::to_string(PMaxCount));
  }
}

void PWorldSettingManager::UpdateAddPetButton() {
  if (!CountAble || !CountDisAble) {
    return;
  }
  const bool affordable = Clover() >= AddPetStar;
  const bool room = WorldPetCount < PMaxCount;
  // Clover can change outside this class, so the buttons are checked at each fixed step. The able
  // button needs both enough clover and room for a pet.
  if (affordable && !CountAble->activeSelf() && room) {
    Show(CountAble, true);
    Show(CountDisAble, false);
  } else if ((!affordable && CountAble->activeSelf()) || !room) {
    Show(CountAble, false);
    Show(CountDisAble, true);
  }
}

void PWorldSettingManager::AddPet() {
  PUserManager& user = PUserManager::Inst();
  if (user.Clover() < AddPetStar || WorldPetCount >= PMaxCount) {
    return;
  }
  // The present price is paid before it is raised, and the raised one is stored because
  // BaseSetting prefers it to the table's.
  user.Clover(user.Clover() - AddPetStar);
  AddPetStar += static_cast<int>(PlusAddStar);
  PWorldMapManager& p = Progress();
  p.SetPetAddStar(m_worldID, AddPetStar);
  ++WorldPetCount;
  p.SetWorldPetCount(m_worldID, WorldPetCount);
  SetPetCount();
  SpawnNextPet();
}

// Consecutive numbers are tried in turn, from the one after the last tried, until a live one comes.
void PWorldSettingManager::SpawnNextPet() {
  for (int tries = 0; tries < kHighestNumber; ++tries) {
    // SpawnPet moves PETID on at each call, so passing the same field again tries the next number.
    if (SpawnPet(PETID)) {
      return;
    }
  }
}

// Shows the closing popup in the last world and the offer of the next world elsewhere, unless that
// world is already open.
void PWorldSettingManager::WorldClear() {
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (m_worldID == PWorldMapArea::WorldCount()) {
    if (PUIPopup* all = ui.uiPopupAllWorldClear()) {
      all->Show();
    }
    return;
  }
  if (Progress().GetWorldOpen(std::to_string(m_worldID + 1))) {
    return;
  }
  if (auto* next = ui.PopupOf<PUIPopupWorldMapNext>(PWorldMapUIManager::E_POPUP::WorldMapNext)) {
    // The price label is filled in before the popup appears.
    if (next->lbNeedStar) {
      next->lbNeedStar->SetNumber(WorldNeedStar);
    }
    next->Show();
  }
}

void PWorldSettingManager::CheckWorldClear() {
  const std::string id = std::to_string(m_worldID);
  if (ClearZombie <= 0 && !Progress().GetWorldClear(id)) {
    // The stored flag keeps later kills from opening the popup again.
    Progress().SetWorldClear(id, true);
    WorldClear();
  }
}

// Stores both values without the share of pets still infected, which is only temporary:
// ClearZombie 6 and ZMaxCount 11 with one infected pet are stored as 5 and 10.
void PWorldSettingManager::StoreZombieCounters() {
  Progress().SetClearZombieCount(m_worldID, ClearZombie - InsfectorCount);
  Progress().SetZMaxCount(m_worldID, ZMaxCount - InsfectorCount);
}

// An infected pet counts as one more zombie to defeat. All three counters rise together, so the
// values StoreZombieCounters would write don't change and nothing is stored here.
void PWorldSettingManager::OnPetInfected() {
  ++InsfectorCount;
  ++ClearZombie;
  ++ZMaxCount;
}

void PWorldSettingManager::OnPetRescued() {
  --ZMaxCount;
  --ClearZombie;
  --InsfectorCount;
  StoreZombieCounters();
}

void PWorldSettingManager::OnPetTurned(PState& pet) {
  PWorldMapManager& p = Progress();
  --WorldPetCount;
  if (CountText) {
    CountText->SetText(std::to_string(WorldPetCount) + "/" + std::to_string(PMaxCount));
  }
  p.SetWorldPetCount(m_worldID, WorldPetCount);
  // Its zombie takes its place: the pet's extra zombie to defeat is a real one now.
  --InsfectorCount;
  // The pet's world position is read while the pet still exists, and the zombie appears there.
  SpawnZombie(pet.transform().position(), true);
  ++WorldZombieCount;
  p.SetWorldZombieCount(m_worldID, WorldZombieCount);
  StoreZombieCounters();
  std::erase_if(m_PetState, [&](const Ref<PState>& entry) { return entry.get() == &pet; });
  std::erase_if(m_Inspect, [&](const Ref<PState>& entry) { return entry.get() == &pet; });
}

// Lowering NowZombie also makes room for the next batch, which waits until no more than ZMinCount
// zombies are left. CheckWorldClear has to follow the decrement of ClearZombie, or the last kill
// would go unnoticed.
void PWorldSettingManager::OnZombieKilled(ZombieState& zombie) {
  std::erase_if(m_ZombieState,
                [&](const Ref<ZombieState>& entry) { return entry.get() == &zombie; });
  --WorldZombieCount;
  --ClearZombie;
  --NowZombie;
  CheckWorldClear();
  StoreZombieCounters();
  Progress().SetWorldZombieCount(m_worldID, WorldZombieCount);
}

void PWorldSettingManager::PetWorldSnapshot() {
  PWorldMapManager& p = Progress();
  // ReadDelayInspect measures the time away from this stamp on the next visit.
  p.SetWorldInTime(m_worldID, platform::Engine::Current().clock().Now().ToInvariantString());
  // The lists hold Refs that may have lost their actor, so each is tested before its values are
  // stored.
  for (const Ref<PState>& pet : m_PetState) {
    if (pet) {
      p.SetPetHp(pet->stPetID, pet->Hp);
    }
  }
  for (const Ref<ZombieState>& zombie : m_ZombieState) {
    if (zombie) {
      p.SetZombieHp(zombie->ZombieID, zombie->Hp);
    }
  }
  for (const Ref<PState>& pet : m_Inspect) {
    if (pet) {
      p.SetInfect(pet->stPetID, pet->NowCareTime);
    }
  }
}

// The timer lives in local preferences only, so a cloud load leaves it alone. An absent or
// unreadable time makes the next batch due at once.
void PWorldSettingManager::Load(bool cloud) {
  if (cloud) {
    return;
  }
  const std::string stored = GCryptPlayerPrefs::GetString(kExpiredTimeKey, "");
  if (stored.empty() || !m_spawnTime.Attach(stored)) {
    if (!stored.empty()) {
      platform::DebugLog::Warning("The zombie respawn time could not be read: it is due now");
    }
    m_spawnTime.Reset(0, 0, 0);
  }
  changed = false;
}

// Writes only after the timer was restarted since the last load or save, and returns true only
// when it wrote.
bool PWorldSettingManager::Save(bool cloud) {
  if (cloud || !changed) {
    return false;
  }
  GCryptPlayerPrefs::SetString(kExpiredTimeKey, m_spawnTime.ToString());
  changed = false;
  return true;
}

void PWorldSettingManager::OnApplicationPause(bool paused) {
  if (!paused) {
    return;
  }
  // The snapshot has to come before the save, so that the save can include it.
  Progress().PetWorldSnapshot();
  if (PStorage::IsValid()) {
    PStorage::Inst().SaveToDevice();
  }
}

void PWorldSettingManager::OnApplicationQuit() {
  Save(false);
}

void PWorldSettingManager::CleanWorldMap() {
  platform::World& world = gameObject().world();
  while (!m_ZombieState.empty()) {
    if (ZombieState* zombie = m_ZombieState.back().get()) {
      world.Destroy(zombie->gameObject());
    }
    m_ZombieState.pop_back();
  }
  while (!m_PetState.empty()) {
    if (PState* pet = m_PetState.back().get()) {
      // The pet's PetList object is destroyed separately, before the pet that refers to it.
      if (pet->PetList) {
        world.Destroy(*pet->PetList);
      }
      world.Destroy(pet->gameObject());
    }
    m_PetState.pop_back();
  }
  // This object goes last, because the loops above still use its lists.
  world.Destroy(gameObject());
}
