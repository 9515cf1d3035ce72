/*
 * Zero-length defaults for the board turn: a shot or conversion builds its landing on the target
 * cell and lands it before the call returns.
 */
#include "puzzle/PLevelEffects.h"

#include <utility>

#include "puzzle/PFXAnimation.h"

platform::GameObject* PLevelEffects::Explosion(std::string_view /*strPath*/, PBlockSlot& /*cell*/) {
  return nullptr;
}

void PLevelEffects::ZombieShot(PBlockSlot& /*from*/, PBlockSlot& target, const ZombieShotKind& kind,
                               PFXLand onLand) {
  // Nothing flies here, so the trigger and bullet names go unused.
  PFXLanding(&target, std::move(onLand)).Land(kind.nAttack);
}

void PLevelEffects::ZombieConvert(PBlockSlot& cell, PMapData::E_TYPE eZombie) {
  // The cell type travels as the landing's int argument.
  PFXLanding(&cell, &PFXAnimation::ChangeBlock).Land(static_cast<int>(eZombie));
}
