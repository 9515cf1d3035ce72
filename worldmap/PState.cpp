/*
 * Carries a pet from its stored facts to its end. SetStatus merges the stat table row with the
 * values stored under stPetID, then fills the list entry from the merged numbers and asks for a
 * waypoint, so the id has to be set first. After that each fixed step takes one of two paths by
 * m_state: a healthy pet fills its exp bar and walks, an infected one counts its care time until
 * TurnIntoZombie destroys it. The list entry and the bars are checked before use, so a pet also
 * runs without them.
 */
#include "worldmap/PState.h"

#include <algorithm>
#include <cctype>

#include "data/PCsvManager.h"
#include "data/PUserManager.h"
#include "platform/DebugLog.h"
#include "platform/Grid.h"
#include "platform/ParticleEffect.h"
#include "platform/TriggerArea2D.h"
#include "worldmap/HudFollowObj.h"
#include "worldmap/PActorLook.h"
#include "worldmap/PBattle.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldSettingManager.h"
#include "worldmap/PetListStatus.h"

namespace {

using platform::GameObject;

// In bar fill per second: an empty bar needs about 10 seconds to become full.
constexpr float kExpBarSpeed = 0.1f;
constexpr const char* kFxLocation = "Fx Location";

PWorldMapManager& Progress() {
  return PWorldMapManager::Inst();
}

// A fill of the part over the whole; 0 while there is no whole.
float Fill(float part, float whole) {
  return whole > 0 ? part / whole : 0.0f;
}

void SetBar(const platform::Ref<platform::ProgressBar>& bar, float value) {
  if (bar) {
    bar->SetValue(value);
  }
}

void Show(const platform::Ref<GameObject>& object, bool shown) {
  if (object) {
    object->SetActive(shown);
  }
}

// The decimal digits in the name of the pet's object: the number of its look.
std::string LookDigits(const std::string& name) {
  std::string digits;
  // Digits from anywhere in the name are joined in order, leading zeros included: "Pet 03" gives
  // "03". The cast matters because isdigit is undefined for negative char values.
  std::copy_if(name.begin(), name.end(), std::back_inserter(digits),
               [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  return digits;
}

}  // namespace

PState* PState::Of(GameObject& object) {
  return object.GetComponentInParent<PState>();
}

PBattle* PState::Battle() const {
  return gameObject().GetComponentInChildren<PBattle>(true);
}

// Entering the current state again is not filtered out: it replays the animation, and for the
// infection it also empties the list entry's bar. The walking code therefore compares the state
// before it calls this.
void PState::P_STATE(STATE state) {
  m_state = state;
  AnimState(state);
  if (state == STATE::Infection) {
    InfectionSetting();
  }
}

void PState::AnimState(STATE state) {
  using Look = PActorLook::Look;
  platform::Animator* animator = PActorLook::Find(gameObject(), anim);
  if (animator == nullptr) {
    return;
  }
  switch (state) {
    case STATE::Stay:
      PActorLook::Play(*animator, Look::Stay);
      // Of the states handled here, Stay alone takes the infected flag back; Move, Attack and Hit
      // leave it as it is.
      animator->SetBool("isInfected", false);
      break;
    case STATE::Move:
      PActorLook::Play(*animator, Look::Walk);
      break;
    case STATE::Infection:
      animator->SetBool("isInfected", true);
      break;
    case STATE::Attack:
      PActorLook::Play(*animator, Look::Attack);
      break;
    case STATE::Hit:
      PActorLook::Play(*animator, Look::Hit);
      break;
    default:
      break;
  }
}

void PState::SetStatus() {
  if (PTYPE != Type::Pet) {
    return;
  }
  PWorldMapManager& p = Progress();
  // After a level-up the Lv and NowExp in memory are used instead of the stored ones. The flag
  // serves one call, and the next reads the store again.
  if (LevelUp) {
    LevelUp = false;
  } else {
    Lv = p.GetWorldPetLv(stPetID);
    // A stored level of 0 or less becomes 1 and is written back, so the table is searched from
    // level 1 upwards.
    if (Lv <= 0) {
      Lv = 1;
      p.SetWorldPetLv(stPetID, Lv);
    }
    NowExp = p.GetWorldPetExp(stPetID);
  }
  if (const PPetStat* row = PCsvManager::Inst().csvPetStatCsv().Find(Lv)) {
    ApplyStatRow(*row);
  } else {
    platform::DebugLog::Error("The pet stat table has no row for level " + std::to_string(Lv));
  }
  SetPetList();
  SetWayPoint();
}

void PState::ApplyStatRow(const PPetStat& row) {
  PWorldMapManager& p = Progress();
  MaxHp = row.Hp.value();
  const int storedHp = p.GetPetHp(stPetID);
  // Stored hit points of 0 or less count as none: the pet starts at full health and that value is
  // stored.
  Hp = storedHp > 0 ? storedHp : MaxHp;
  if (storedHp <= 0) {
    p.SetPetHp(stPetID, Hp);
  }
  exp = static_cast<float>(row.Exp.value());
  MoveSpeed = row.MoveSpeed.value();
  const int storedAtk = p.GetWorldPetAtk(stPetID);
  // The stronger of table and store wins. With 12 in the table and 15 stored, Atk is 15 and
  // nothing is written; with 18 in the table, Atk becomes 18 and is stored.
  Atk = std::max(row.Atk.value(), storedAtk);
  if (Atk != storedAtk) {
    p.SetWorldPetAtk(stPetID, Atk);
  }
  const float storedCool = p.GetWorldPetSpeed(stPetID);
  // A shorter cool time is the better one, hence the minimum: 1.5 in the table and 1.2 stored give
  // 1.2. The minimum is one of the two values unchanged, so the exact comparison below tells
  // reliably whether to write.
  AtkCoolTime = std::min(row.AtkCoolTime.value(), storedCool);
  if (AtkCoolTime != storedCool) {
    p.SetWorldPetSpeed(stPetID, AtkCoolTime);
  }
  AtkPercent = row.AtkPercent.value();
  CritcalAtk = row.CritcalAtk.value();
  CriticalPercent = row.CriticalPercent.value();
  Defence = row.Defence.value();
  DefencePercent = row.DefencePercent.value();
  ReturnStar = row.cvReturnStar.value();
  CareTime = static_cast<float>(row.cvCareTime.value());
  LvUpRewardStar = row.cvLvUpRewardStar.value();
  // The higher price wins, so a row with a lower price does not undercut the stored one.
  AtkNeedStar = std::max(row.cvAtkNeedStar.value(), p.GetUpgradeAtk(stPetID));
  SpeedNeedStar = std::max(row.cvSpeedNeedStar.value(), p.GetUpgradeSpeed(stPetID));
  // These four keep the row's own values, without the stored upgrades mixed in.
  WorldCoolTime = row.AtkCoolTime.value();
  WorldAtk = row.Atk.value();
  WorldAtkStar = row.cvAtkNeedStar.value();
  WorldSpeedStar = row.cvSpeedNeedStar.value();
}

void PState::SetPetList() {
  platform::Engine& engine = platform::Engine::Current();
  GameObject* grid = engine.world().Find(kListGrid);
  if (grid == nullptr) {
    platform::DebugLog::Error("The map has no pet list to show pet " + stPetID + " in");
    return;
  }
  // The entry is made once; a later SetStatus refreshes the same one.
  if (!PetList) {
    PetList = engine.templates().Instantiate(engine.world(), kListTemplate, grid);
  }
  if (!PetList) {
    return;
  }
  // The entry has to hang under the grid before Reposition, or the grid would lay out its children
  // without it.
  PetList->SetParent(grid);
  PetList->transform().SetLocalPosition({});
  PetList->transform().SetLocalScale(platform::Vec3::One());
  if (auto* layout = grid->GetComponent<platform::Grid>()) {
    layout->Reposition();
  }
  listStatus = PetList->GetComponent<PetListStatus>();
  if (!listStatus) {
    return;
  }
  PetListStatus& entry = *listStatus;
  entry.Pet = gameObject();
  if (entry.LvLabel) {
    entry.LvLabel->SetText("Lv." + std::to_string(Lv));
  }
  if (entry.Selected) {
    entry.Selected->SetEnabled(false);
  }
  SetBar(entry.ExpBar, Fill(NowExp, exp));
  SetBar(entry.InfectedBar, CareFill());
  if (entry.InfectedTime) {
    entry.InfectedTime->SetText("");
  }
  PetListStatus::ShowPrice(entry.AlbePrice, entry.DisAlbePrice, std::to_string(ReturnStar));
  PetListStatus::ShowPrice(entry.StrengthAlbePrice, entry.StrengthDisAlbePrice,
                           std::to_string(AtkNeedStar));
  PetListStatus::ShowPrice(entry.SpeedAlbePrice, entry.SpeedDisAlbePrice,
                           std::to_string(SpeedNeedStar));
  PetListStatus::ShowAffordable(entry.SpeedAble, entry.SpeedDisAble, SpeedNeedStar);
  PetListStatus::ShowAffordable(entry.StrengthAble, entry.StrengthDisAble, AtkNeedStar);
  if (IsInfected()) {
    Show(entry.Live, false);
    if (entry.Rect) {
      entry.Rect->spriteName = PetListStatus::kInfectedFrame;
    }
    PetListStatus::ShowAffordable(entry.RescuePetAble, entry.RescuePetDisAble, ReturnStar);
  } else {
    Show(entry.Infected, false);
    // This branch just hides parts; the ones it leaves alone keep the state they had. With 50 of
    // 50 exp StatUp is hidden and the level-up offer stays; with 49 it is the other way round.
    Show(NowExp >= exp ? entry.StatUp : entry.LevelUp, false);
  }
  if (entry.Head) {
    entry.Head->spriteName = "PetProfile_" + LookDigits(gameObject().name());
  }
}

void PState::SetWayPoint() {
  if (PWorldSettingManager* world = PWorldSettingManager::Find()) {
    walk.SetWayPoint(world->PetWayPoint);
  }
}

void PState::InfectionSetting() {
  if (!listStatus) {
    return;
  }
  PetListStatus& entry = *listStatus;
  if (entry.Rect) {
    entry.Rect->spriteName = PetListStatus::kInfectedFrame;
  }
  Show(entry.Live, false);
  Show(entry.Infected, true);
  PetListStatus::ShowAffordable(entry.RescuePetAble, entry.RescuePetDisAble, ReturnStar);
  // Starts empty even for a restored infection; while care time is left, the next InfectedStep
  // sets the true fill.
  SetBar(entry.InfectedBar, 0);
}

float PState::CareFill() const {
  return Fill(NowCareTime, CareTime);
}

void PState::MakeInfectionBar() {
  InfectionBar = HudFollowObj::Create(kInfectBarTemplate, gameObject());
  UIInfection =
      InfectionBar ? InfectionBar->GetComponentInChildren<platform::ProgressBar>(true) : nullptr;
  // Shows NowCareTime at once, so that has to be set before the bar is made.
  SetBar(UIInfection, CareFill());
}

// Needs SetStatus to have run: with CareTime still 0, the first InfectedStep would turn the pet
// immediately.
void PState::RestoreInfection() {
  PWorldSettingManager* world = PWorldSettingManager::Find();
  if (PTYPE != Type::Pet || world == nullptr ||
      Progress().GetState(stPetID) != static_cast<int>(STATE::Infection)) {
    return;
  }
  world->m_Inspect.emplace_back(*this);
  world->OnPetInfected();
  P_STATE(STATE::Infection);
  NowCareTime = Progress().GetInfect(stPetID);
  // The sum may pass CareTime: 40 stored plus 100 away against a care time of 120 gives 140, and
  // the pet turns at its first fixed step.
  if (world->DelayInspect > 0) {
    NowCareTime += world->DelayInspect;
  }
  MakeInfectionBar();
}

void PState::FixedUpdate() {
  if (PTYPE != Type::Pet) {
    return;
  }
  const float deltaTime = platform::Engine::Current().time().deltaTime();
  if (IsInfected()) {
    InfectedStep(deltaTime);
  } else {
    HealthyStep(deltaTime);
  }
}

void PState::InfectedStep(float deltaTime) {
  if (listStatus) {
    PetListStatus::ShowAffordable(listStatus->RescuePetAble, listStatus->RescuePetDisAble,
                                  ReturnStar);
  }
  if (NowCareTime < CareTime) {
    NowCareTime += deltaTime;
    SetBar(UIInfection, CareFill());
    if (listStatus) {
      SetBar(listStatus->InfectedBar, CareFill());
    }
  }
  // Tested separately from the counting above, so the step that reaches the limit turns the pet at
  // once, as does a restored time already beyond it.
  if (NowCareTime >= CareTime) {
    TurnIntoZombie();
  }
}

void PState::TurnIntoZombie() {
  PWorldMapManager& p = Progress();
  p.SetInfect(stPetID, 0);
  // With a stored state other than Infection, RestoreInfection will not infect this pet again.
  p.SetState(stPetID, static_cast<int>(STATE::Total));
  p.SetDiePetID(stPetID, true);
  platform::Engine& engine = platform::Engine::Current();
  GameObject* at = gameObject().FindChild(kFxLocation);
  if (GameObject* fx = engine.templates().Instantiate(
          engine.world(), kTurnEffect, engine.world().Find(PWorldMapArea::kObjectName))) {
    fx->transform().SetPosition((at != nullptr ? *at : gameObject()).transform().position());
    if (auto* particles = fx->GetComponentInChildren<platform::ParticleEffect>(true)) {
      particles->Play();
    }
  }
  if (PWorldSettingManager* world = PWorldSettingManager::Find()) {
    // The world is told while the pet still exists and its stored infection position has not been
    // reset yet.
    world->OnPetTurned(*this);
  }
  p.SetPetInfectX(stPetID, 0);
  p.SetPetInfectY(stPetID, 0);
  // Destroying the object also leads to OnDestroy, which removes the list entry and the infection
  // bar.
  engine.world().Destroy(gameObject());
}

void PState::HealthyStep(float deltaTime) {
  if (listStatus) {
    PetListStatus::ShowAffordable(listStatus->StrengthAble, listStatus->StrengthDisAble,
                                  AtkNeedStar);
    PetListStatus::ShowAffordable(listStatus->SpeedAble, listStatus->SpeedDisAble, SpeedNeedStar);
  }
  // Runs before the battle check, so gained exp keeps filling the bar during a fight while walking
  // stops.
  ExpBarStep(deltaTime);
  if (BattleMode) {
    return;
  }
  // Without a target the pet wanders, and walking starts at a later step once a waypoint is set.
  if (!walk.WayPoint) {
    if (PWorldSettingManager* world = PWorldSettingManager::Find()) {
      walk.Wander(deltaTime, world->PetWayPoint);
    }
    return;
  }
  // Entering Move at every step would play the walk animation over and over.
  if (m_state != STATE::Move) {
    P_STATE(STATE::Move);
  }
  // MoveSpeed is a distance per second, so the time step turns it into this step's share.
  if (PActorWalk::MoveTowards(gameObject(), walk.WayPoint->transform().position(),
                              MoveSpeed * deltaTime)) {
    walk.Arrive();
    if (m_state != STATE::Stay) {
      P_STATE(STATE::Stay);
    }
  }
}

void PState::ExpBarStep(float deltaTime) {
  // While the level-up offer is showing, newly gained exp waits in GetExp.
  if (!listStatus || !listStatus->ExpBar || GetExp <= 0 ||
      (listStatus->LevelUp && listStatus->LevelUp->activeSelf())) {
    return;
  }
  platform::ProgressBar& bar = *listStatus->ExpBar;
  // The target is fixed once per gain, since the bar's value rises afterwards and would push it
  // along. With exp 200, a gain of 50 and the bar at 0.4, the target is 0.65, reached in about 2.5
  // seconds.
  if (!ExpSetting) {
    UpExp = Fill(GetExp, exp) + bar.value();
    ExpSetting = true;
  }
  if (bar.value() < UpExp && bar.value() < 1) {
    bar.SetValue(bar.value() + deltaTime * kExpBarSpeed);
    return;
  }
  // The gain is booked when the bar has arrived, and in full: 180 plus 50 of 200 gives 230,
  // although the bar stops at its end.
  NowExp += GetExp;
  GetExp = 0;
  ExpSetting = false;
  if (bar.value() >= 1) {
    Show(listStatus->LevelUp, true);
    Show(listStatus->StatUp, false);
  }
}

// The list entry hangs under the grid, not under the pet, so it would outlive the pet if it were
// not destroyed here.
void PState::OnDestroy() {
  if (PetList) {
    gameObject().world().Destroy(*PetList);
  }
  if (InfectionBar) {
    gameObject().world().Destroy(*InfectionBar);
  }
}

void PState::OnTriggerEnter2D(platform::TriggerArea2D& other) {
  if (other.gameObject().name() != kScenery) {
    return;
  }
  // Dropped first, so that without a world setting manager the pet is left with no target instead
  // of walking on into the scenery.
  walk.WayPoint = nullptr;
  SetWayPoint();
}
