/*
 * Picks the zombie's quarry from the pets that stay in its trigger area. Each stay event refreshes
 * the list of pets in sight and then looks at the staying pet once per listed pet. A look makes
 * that pet the quarry unless a shorter distance is already held in PetDis, and leaving the area
 * clears the zombie's quarry.
 */
#include "worldmap/ChaseRange.h"

#include <algorithm>

#include "platform/GameRandom.h"
#include "platform/TriggerArea2D.h"
#include "worldmap/PActorWalk.h"
#include "worldmap/PState.h"
#include "worldmap/ZombieState.h"

namespace {

bool Holds(const std::vector<platform::Ref<PState>>& pets, const PState* pet) {
  return std::any_of(pets.begin(), pets.end(),
                     [pet](const platform::Ref<PState>& entry) { return entry.get() == pet; });
}

}  // namespace

void ChaseRange::OnTriggerStay2D(platform::TriggerArea2D& other) {
  PState* pet = PState::Of(other.gameObject());
  if (pet == nullptr) {
    return;
  }
  // Destroyed pets must go before the loop below, since the size of the list sets the number of
  // looks.
  std::erase_if(PetState, [](const platform::Ref<PState>& entry) { return !entry; });
  if (!Holds(PetState, pet)) {
    PetState.emplace_back(*pet);
  }
  // One look for every pet in sight, each at the pet that stays.
  for (std::size_t pass = 0; pass < PetState.size(); ++pass) {
    Look(*pet);
  }
}

void ChaseRange::Look(PState& pet) {
  ZombieState* zombie = ZombieState::Of(gameObject());
  if (zombie == nullptr || zombie->BattleMode || pet.PTYPE != PState::Type::Pet || pet.BattleMode ||
      pet.IsInfected()) {
    return;
  }
  const float distance =
      PActorWalk::PlaneDistance(zombie->transform().position(), pet.transform().position());
  // A PetDis of 0 means that no distance has been kept yet, so the first pet is taken at any
  // distance.
  if (PetDis > 0) {
    CheckDis = distance;
    if (distance > PetDis) {
      return;
    }
  }
  MovePet = pet;
  zombie->Pet = pet;
  PetDis = distance;
  // A chance of 30 succeeds on draws 1 to 30 of 100. With three pets in sight, one stay event can
  // draw up to three times.
  if (!zombie->Boost && zombie->ChasePercnet >= platform::GameRandom().RangeInclusive(1, 100)) {
    zombie->Boost = true;
  }
}

void ChaseRange::OnTriggerExit2D(platform::TriggerArea2D& other) {
  PState* pet = PState::Of(other.gameObject());
  if (PetState.empty() || pet == nullptr || pet->PTYPE != PState::Type::Pet) {
    return;
  }
  if (MovePet.get() == pet) {
    if (ZombieState* zombie = ZombieState::Of(gameObject())) {
      zombie->Pet = nullptr;
    }
  }
  std::erase_if(PetState, [pet](const platform::Ref<PState>& entry) { return entry.get() == pet; });
}
