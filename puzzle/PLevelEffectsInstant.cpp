/*
 * Carries out the outcome of each level effect within the call itself: a killed zombie goes to the
 * pool manager, an arrow lands, a bolt runs its landing on the target cell, and calls that would
 * only show something do nothing. No state is kept between calls, so cancelling has nothing to
 * stop.
 */
#include "puzzle/PLevelEffectsInstant.h"

#include <utility>

#include "framework/GPoolManager.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PPlayManager.h"

void PLevelEffectsInstant::Score(PBlockSlot& /*cell*/, int /*nValue*/) {}

void PLevelEffectsInstant::Effect(std::string_view /*strPath*/, PBlockSlot& /*cell*/) {}

void PLevelEffectsInstant::Debris(std::string_view /*strPath*/, PBlockSlot& /*cell*/,
                                  float /*fDeleteTime*/) {}

void PLevelEffectsInstant::ZombieDebris(PBlockItem& zombie) {
  GPoolManager::Inst().Delete(zombie.gameObject());
}

bool PLevelEffectsInstant::Arrow(PBlockSlot& /*from*/, PBlockSlot& target) {
  LandArrow(target);
  return true;
}

// The score for the type is added even when the cell is empty; a block standing there changes type
// but keeps its value. Null is returned because no effect object exists.
platform::GameObject* PLevelEffectsInstant::BonusConvert(PBlockSlot& cell, PMapData::E_TYPE eType) {
  PFXAnimation::AddBonusScore(static_cast<int>(eType));
  if (PBlockItem* block = cell.item()) {
    PBlockManager::Inst().ChangeItem(block, eType, block->value);
  }
  return nullptr;
}

void PLevelEffectsInstant::LandArrow(PBlockSlot& target) {
  PPlayManager::Inst().RemoveArrowPet(&target);
  if (PBlockItem* block = target.item()) {
    block->Delete(false);
  }
}

void PLevelEffectsInstant::SweepBolt(PBlockSlot& /*from*/, PBlockSlot& target, bool /*IsFirst*/,
                                     PFXLand onLand) {
  PFXLanding(&target, std::move(onLand)).Land(0);
}

void PLevelEffectsInstant::ChangeBolt(PBlockSlot& /*from*/, PBlockSlot& target, bool /*IsFirst*/,
                                      int nMapType) {
  PFXLanding(&target, &PFXAnimation::ChangeBlock).Land(nMapType);
}

void PLevelEffectsInstant::CancelAll() {}
