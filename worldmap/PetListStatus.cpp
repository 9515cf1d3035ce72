/*
 * Turns the button messages of a pet's list entry into changes to the pet, the clovers and the
 * progress store. A press first finds the live pet through OwnPet and changes nothing when there
 * is none. Rescue and the two upgrades then take their price through Pay, and level-up takes its
 * own directly. The new values go both into the live pet and into the store under stPetID, so the
 * two stay in step. Rescue also needs the world manager, whose counters and m_Inspect list it
 * updates.
 */
#include "worldmap/PetListStatus.h"

#include <algorithm>
#include <string>

#include "data/PCsvManager.h"
#include "data/PUserManager.h"
#include "worldmap/PState.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldSettingManager.h"

namespace {

// The share of a World base value that one upgrade adds or takes off. It is measured from the base
// and not from the value already upgraded, so the steps add up evenly instead of compounding.
constexpr float kUpgradeStep = 0.3f;
constexpr const char* kMax = "Max";

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) {
    object->SetActive(shown);
  }
}

// Takes the price from the clovers when they cover it.
bool Pay(int price) {
  PUserManager& user = PUserManager::Inst();
  if (user.Clover() < price) {
    return false;
  }
  user.Clover(user.Clover() - price);
  return true;
}

}  // namespace

PetListStatus::PetListStatus() {
  // The quoted message name is separate from the method's name, so renaming the method leaves the
  // message unchanged.
  RegisterMessage("PetRescue", [this] { PetRescue(); });
  RegisterMessage("UpAttack", [this] { UpAttack(); });
  RegisterMessage("UpSpeed", [this] { UpSpeed(); });
  RegisterMessage("PetLevelUp", [this] { PetLevelUp(); });
}

void PetListStatus::ShowAffordable(const platform::Ref<platform::GameObject>& able,
                                   const platform::Ref<platform::GameObject>& disable, int price) {
  const bool affordable = PUserManager::Inst().Clover() >= price;
  Show(able, affordable);
  Show(disable, !affordable);
}

void PetListStatus::ShowPrice(const platform::Ref<platform::Label>& able,
                              const platform::Ref<platform::Label>& disable,
                              const std::string& text) {
  for (const platform::Ref<platform::Label>& label : {able, disable}) {
    if (label) {
      label->SetText(text);
    }
  }
}

PState* PetListStatus::OwnPet() const {
  return Pet ? Pet->GetComponent<PState>() : nullptr;
}

void PetListStatus::PetRescue() {
  PState* pet = OwnPet();
  PWorldSettingManager* world = PWorldSettingManager::Find();
  // Pay stands last because it takes the clovers: a missing pet or world, or a pet that is not
  // infected, ends the call with nothing charged.
  if (pet == nullptr || world == nullptr || !pet->IsInfected() || !Pay(pet->ReturnStar)) {
    return;
  }
  PWorldMapManager& progress = PWorldMapManager::Inst();
  world->OnPetRescued();
  progress.SetPetInfectX(pet->stPetID, 0);
  progress.SetPetInfectY(pet->stPetID, 0);
  std::erase_if(world->m_Inspect,
                [pet](const platform::Ref<PState>& entry) { return entry.get() == pet; });
  progress.SetInfect(pet->stPetID, 0);
  progress.SetState(pet->stPetID, static_cast<int>(PState::STATE::Total));
  if (pet->InfectionBar) {
    pet->InfectionBar->world().Destroy(*pet->InfectionBar);
  }
  if (Rect) {
    Rect->spriteName = kHealthyFrame;
  }
  Show(Live, true);
  Show(Infected, false);
  pet->Hp = pet->MaxHp;
  pet->NowCareTime = 0;
  pet->P_STATE(PState::STATE::Stay);
  // Runs last, when the pet is already out of m_Inspect and back in Stay with full hit points, so
  // the check meets the finished rescue.
  world->CheckWorldClear();
}

void PetListStatus::UpAttack() {
  PState* pet = OwnPet();
  if (pet == nullptr || !Pay(pet->AtkNeedStar)) {
    return;
  }
  // The casts drop the fraction: a WorldAtk of 15 gives 4.5 and adds 4, and a base of 3 or less
  // adds nothing.
  pet->AtkNeedStar += static_cast<int>(static_cast<float>(pet->WorldAtkStar) * kUpgradeStep);
  pet->Atk += static_cast<int>(static_cast<float>(pet->WorldAtk) * kUpgradeStep);
  PWorldMapManager& progress = PWorldMapManager::Inst();
  progress.SetWorldPetAtk(pet->stPetID, pet->Atk);
  progress.SetUpgradeAtk(pet->stPetID, pet->AtkNeedStar);
  ShowPrice(StrengthAlbePrice, StrengthDisAlbePrice, std::to_string(pet->AtkNeedStar));
}

void PetListStatus::UpSpeed() {
  PState* pet = OwnPet();
  if (pet == nullptr || PUserManager::Inst().Clover() < pet->SpeedNeedStar) {
    return;
  }
  // A cool time of 0 is the end of the speed upgrades, so this returns before anything is paid.
  if (pet->AtkCoolTime <= 0) {
    ShowPrice(SpeedAlbePrice, SpeedDisAlbePrice, kMax);
    return;
  }
  // The clovers were compared with this same price above, so the result of Pay needs no test here.
  Pay(pet->SpeedNeedStar);
  pet->SpeedNeedStar += static_cast<int>(static_cast<float>(pet->WorldSpeedStar) * kUpgradeStep);
  // With a WorldCoolTime of 1, a pet starting at 1 goes to 0.7, 0.4 and 0.1, and the fourth
  // upgrade is held at 0 instead of -0.2.
  pet->AtkCoolTime = std::max(0.0f, pet->AtkCoolTime - pet->WorldCoolTime * kUpgradeStep);
  PWorldMapManager& progress = PWorldMapManager::Inst();
  progress.SetWorldPetSpeed(pet->stPetID, pet->AtkCoolTime);
  progress.SetUpgradeSpeed(pet->stPetID, pet->SpeedNeedStar);
  ShowPrice(SpeedAlbePrice, SpeedDisAlbePrice, std::to_string(pet->SpeedNeedStar));
}

void PetListStatus::PetLevelUp() {
  PState* pet = OwnPet();
  if (pet == nullptr) {
    return;
  }
  // The last level of the pet table is as far as a pet goes.
  if (PCsvManager::Inst().csvPetStatCsv().Find(pet->Lv + 1) == nullptr) {
    if (LevelUpLabel) {
      LevelUpLabel->SetText(kMax);
    }
    return;
  }
  PUserManager& user = PUserManager::Inst();
  user.Clover(user.Clover() - pet->LvUpRewardStar);
  if (ExpBar) {
    ExpBar->SetValue(0);
  }
  pet->NowExp = 0;
  PWorldMapManager& progress = PWorldMapManager::Inst();
  progress.SetWorldPetExp(pet->stPetID, 0);
  ++pet->Lv;
  pet->LevelUp = true;
  // The new level and the LevelUp flag are set before this call, so SetStatus runs with both in
  // place.
  pet->SetStatus();
  Show(StatUp, true);
  Show(LevelUp, false);
  progress.SetWorldPetLv(pet->stPetID, pet->Lv);
}
