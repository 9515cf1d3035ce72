/*
 * Runs a battle beside the board: matched blocks of the pet's colour are counted, a strike turns
 * the count into damage to a zombie, and its defeat turns one pet on the board into a special. The
 * steps are spread over callbacks: OnMatched starts the attack motion, OnAttack lands it,
 * StartReward sends an effect flying to the chosen pet and OnRewardEvent converts it. The wait
 * flag is set while a strike or a flight is under way, and isRewarding lasts until the conversion.
 */
#include "puzzle/PRandomSkillManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/PConfig.h"
#include "framework/GSoundManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameRandom.h"
#include "platform/Tween.h"
#include "platform/WorldScale.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PMapData.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PRandomSkillPetAni.h"
#include "puzzle/PRandomSkillRewardRndPet.h"
#include "puzzle/PRandomSkillZombie.h"
#include "puzzle/PUIDamageCount.h"

namespace {

constexpr std::array<PMapData::E_TYPE, 3> kRewards = {
    PMapData::E_TYPE::Special_Horz, PMapData::E_TYPE::Special_Vert, PMapData::E_TYPE::Special_Bomb};

void Play(std::string_view path) {
  GSoundManager::Inst().Add(path, false, nullptr, 0);
}

platform::GameObject* FindPlace(std::string_view path, platform::GameObject* under = nullptr) {
  platform::GameObject* place =
      under != nullptr ? under->Find(path) : platform::Engine::Current().world().Find(path);
  if (place == nullptr) {
    platform::DebugLog::Error("PRandomSkillManager: no place " + std::string(path));
  }
  return place;
}

void ReturnIfShown(const platform::Ref<PFXAnimation>& effect) {
  if (PFXAnimation* shown = effect.get()) {
    shown->ReturnToPool();
  }
}

}  // namespace

void PRandomSkillManager::Init(const PMapData& map) {
  Release();
  // A map with a pet count of 0 or less still gives a valid range, and the colour is then 1.
  petId = platform::GameRandom().RangeInclusive(1, std::max(1, map.petCount));
  wait = false;
  zombieMaxHP.value(std::max(0, map.rndSkillZombieHP));
  zombieHP.value(zombieMaxHP.value());
  comboCount.value(0);
  // With 0 hit points OnMatched refuses every strike, so the battle's objects can stay unmade.
  if (zombieMaxHP.value() <= 0) {
    return;  // no battle in this level
  }
  FindPlaces();
  m_goZombie = Make(kZombiePath, tmZombie.get());
  zombie = m_goZombie ? m_goZombie->GetComponent<PRandomSkillZombie>() : nullptr;
  m_goPet = Make(kPetPathPrefix + std::to_string(petId), tmPet.get());
  platform::GameObject* animation = m_goPet ? m_goPet->FindChild("Animation") : nullptr;
  pet = animation != nullptr ? animation->GetComponent<PRandomSkillPetAni>() : nullptr;
  if (zombie) {
    zombie->ShowHP(zombieHP.value(), zombieMaxHP.value());
  }
}

// Without the root its three places stay empty, and Make then gives null for them; a missing pet
// in turn keeps OnMatched from striking, so the level plays on without a battle.
void PRandomSkillManager::FindPlaces() {
  tmRandomSkill = FindPlace(kRootPath);
  tmRoot = tmRandomSkill;
  platform::GameObject* root = tmRoot.get();
  tmPet = root != nullptr ? FindPlace(kPetPlace, root) : nullptr;
  tmZombie = root != nullptr ? FindPlace(kZombiePlace, root) : nullptr;
  tmDamage = root != nullptr ? FindPlace(kDamagePlace, root) : nullptr;
  tmFX = FindPlace(kFxPath);
  // The effects of the battle start at the zombie.
  if (tmFX && tmZombie) {
    tmFX->transform().SetPosition(tmZombie->transform().position());
  }
}

platform::GameObject* PRandomSkillManager::Make(const std::string& path,
                                                platform::GameObject* place) {
  if (place == nullptr) {
    return nullptr;
  }
  platform::Engine& engine = platform::Engine::Current();
  platform::GameObject* made = engine.templates().Instantiate(engine.world(), path, place);
  if (made == nullptr) {
    platform::DebugLog::Error("PRandomSkillManager: no template " + path);
    return nullptr;
  }
  made->transform().SetLocalPosition({});
  made->transform().SetLocalScale(platform::Vec3::One());
  return made;
}

void PRandomSkillManager::Release() {
  // The flight is stopped first, so it cannot go on to use the objects and references dropped
  // below.
  StopAllRoutines();
  platform::World& world = platform::Engine::Current().world();
  for (auto* made : {&m_goZombie, &m_goPet}) {
    if (platform::GameObject* object = made->get()) {
      world.Destroy(*object);
    }
    made->reset();
  }
  zombie.reset();
  pet.reset();
  ReturnIfShown(m_fxAnimation);
  ReturnIfShown(fxRewardRndPet);
  // The flight hides the chosen block before its conversion; a run ended in between must show it
  // again.
  if (PBlockItem* hidden = rewardBlockItem.get()) {
    hidden->gameObject().SetActive(true);
  }
  rewardBlockItem.reset();
  LowerRewardWait();
  wait = false;
  isRewarding = false;
  comboCount.value(0);
  zombieHP.value(0);
}

// Blocks matched while the zombie is down are counted too: OnMatched leaves the count alone then,
// and the next strike uses it.
void PRandomSkillManager::AddMatched(int nValue) {
  if (nValue != 0 && nValue == petId) {
    comboCount.value(comboCount.value() + 1);
  }
}

void PRandomSkillManager::OnMatched() {
  // Without the pet's animation no strike could land, so none starts.
  if (comboCount.value() == 0 || zombieHP.value() <= 0 || !pet) {
    return;
  }
  // A random 1 to 3 plus the count: five matched blocks give 6 to 8.
  damage.value(platform::GameRandom().RangeInclusive(1, 3) + comboCount.value());
  wait = true;
  // The hit points fall only in OnAttack, so the last blow is recognised here by comparing ahead.
  if (damage.value() >= zombieHP.value()) {
    Play("Sounds/Voice (That's cool)");
    PFXAnimation::Create(kLastAttackPath,
                         platform::Engine::Current().world().Find("Panel (Popup)/Popup"), nullptr,
                         0, false);
    if (platform::Tween* pulse = tmRoot ? tmRoot->GetComponent<platform::Tween>() : nullptr) {
      pulse->Play();
    }
  }
  if (pet->ani) {
    pet->ani->SetTrigger(PRandomSkillPetAni::kAttackTrigger);
  }
  comboCount.value(0);
}

void PRandomSkillManager::OnAppearDone() {
  zombieHP.value(zombieMaxHP.value());
  if (zombie) {
    zombie->ShowHP(zombieHP.value(), zombieMaxHP.value());
  }
}

void PRandomSkillManager::OnAttack() {
  if (!wait) {
    return;  // no strike of this run is on its way
  }
  wait = false;
  Play("Sounds/RndSkill (Pet Attack)");
  m_fxAnimation = PFXAnimation::Create(kZombieDamagePath, tmFX.get(), nullptr, 0, false);
  if (platform::GameObject* place = tmDamage.get()) {
    PUIDamageCount::Create(*place, damage.value());
  }
  // Kept at 0 or above: 4 hit points less a damage of 6 leave 0, which plays the death and starts
  // the reward.
  zombieHP.value(std::max(0, zombieHP.value() - damage.value()));
  if (zombie) {
    zombie->ShowHP(zombieHP.value(), zombieMaxHP.value());
    zombie->Play(zombieHP.value() > 0 ? PRandomSkillZombie::ANI::DAMAGE
                                      : PRandomSkillZombie::ANI::DEAD);
  }
  if (zombieHP.value() <= 0) {
    StartReward();
  }
}

void PRandomSkillManager::StartReward() {
  // One reward at a time, as there is a single set of reward references.
  if (isRewarding) {
    return;
  }
  isRewarding = true;
  fxRewardRndPet = PFXAnimation::Create(kRewardRndPetPath, tmFX.get(), nullptr, 0, false);
  Play("Sounds/RndSkill (Pet Changing)");
  const PSlotList pets = PBlockManager::Inst().GetSameNormalItem(petId, false);
  if (pets.empty()) {
    isRewarding = false;  // the effect plays, and no pet is converted
    return;
  }
  PBlockSlot* slot =
      pets[static_cast<std::size_t>(platform::GameRandom().Range(0, static_cast<int>(pets.size())))]
          .get();
  PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
  if (block == nullptr) {
    isRewarding = false;
    return;
  }
  rewardBlockItem = block;
  m_rewardSlot = slot;
  // Holds the cell during the flight; m_rewardSlot remembers it so that LowerRewardWait can undo
  // exactly this raise.
  slot->RaiseWait();
  rewardSrc = tmFX ? tmFX->transform().position() : block->transform().position();
  rewardDst = block->transform().position();
  distance = (rewardDst - rewardSrc).Length() / platform::kUnitsPerWorldUnit;
  if (!fxRewardRndPet) {
    ConvertRewardPet();  // without its effect the pet turns at once
    return;
  }
  StartRoutine(Flight());
}

platform::Routine PRandomSkillManager::Flight() {
  const float duration = distance / PConfig::RANDOM_SKILL_REWARD_RND_PET_SPEED;
  wait = true;
  for (float t = 0;; t += static_cast<float>(platform::Engine::Current().time().deltaTime())) {
    // A distance of almost nothing counts as arrived, which avoids dividing by zero. Otherwise 0.2
    // of a 0.5 flight gives 0.4 of the way, and the clamp makes the last step land exactly on the
    // target.
    const float fraction = duration < 1e-6f ? 1.0f : std::clamp(t / duration, 0.0f, 1.0f);
    // Looked up anew in each frame, as the effect may have gone while the routine was suspended.
    if (PFXAnimation* effect = fxRewardRndPet.get(); effect != nullptr && effect->goRoot) {
      effect->goRoot->transform().SetPosition(rewardSrc + (rewardDst - rewardSrc) * fraction);
    }
    if (fraction >= 1) {
      break;
    }
    co_await platform::NextFrame{};
  }
  PFXAnimation* effect = fxRewardRndPet.get();
  platform::Animator* animator =
      effect != nullptr && effect->goRoot
          ? effect->goRoot->GetComponentInChildren<platform::Animator>(true)
          : nullptr;
  if (PBlockItem* target = rewardBlockItem.get()) {
    target->gameObject().SetActive(false);
  }
  wait = false;
  // Without an animator no change motion can play, so the pet is converted here instead of in
  // OnRewardEvent.
  if (animator == nullptr) {
    ConvertRewardPet();
    co_return;
  }
  animator->SetTrigger(PRandomSkillRewardRndPet::kChangeTrigger);
}

void PRandomSkillManager::OnRewardEvent() {
  if (!isRewarding) {
    return;
  }
  ConvertRewardPet();
  ReturnIfShown(fxRewardRndPet);
}

void PRandomSkillManager::ConvertRewardPet() {
  const PMapData::E_TYPE eType = kRewards[static_cast<std::size_t>(
      platform::GameRandom().Range(0, static_cast<int>(kRewards.size())))];
  PBlockItem* block = rewardBlockItem.get();
  PBlockSlot* slot = m_rewardSlot.get();
  // The reward's state is cleared before the block is changed, so every way out below leaves the
  // manager ready for the next reward.
  rewardBlockItem.reset();
  LowerRewardWait();
  isRewarding = false;
  if (block == nullptr) {
    return;
  }
  block->gameObject().SetActive(true);
  // Converts only if the cell still holds the chosen block, then queues the cell so that the new
  // special is checked for matches.
  if (slot != nullptr && slot->item() == block &&
      PBlockManager::Inst().ChangeItem(block, eType, petId) != nullptr) {
    PPlayManager::Inst().ChangeBlockState(*slot);
  }
}

void PRandomSkillManager::LowerRewardWait() {
  if (PBlockSlot* slot = m_rewardSlot.get()) {
    slot->LowerWait();
  }
  // Forgetting the cell makes a second call harmless: Release and ConvertRewardPet may both come
  // here, and the wait is lowered once.
  m_rewardSlot.reset();
}
