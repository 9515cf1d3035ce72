/*
 * Starts an effect object for each call and hands it whatever must later happen on the board, as a
 * target cell, a type number or a landing callback. The board is therefore not changed here,
 * unlike in the instant base class, whose LandArrow is reused as the arrow's landing step. The
 * class keeps no list of running effects; cancelling goes through PFXEffect for all of them.
 */
#include "puzzle/PLevelEffectsPooled.h"

#include <utility>

#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockItemDebris.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PFXArrow.h"
#include "puzzle/PFXBullet.h"
#include "puzzle/PFXEffect.h"
#include "puzzle/PFXRigidbody.h"
#include "puzzle/PFXScore.h"

void PLevelEffectsPooled::Score(PBlockSlot& cell, int nValue) {
  PFXScore::Create(&cell.gameObject(), nValue);
}

void PLevelEffectsPooled::Effect(std::string_view strPath, PBlockSlot& cell) {
  PFXAnimation::Create(strPath, &cell.gameObject(), nullptr, 0, false);
}

void PLevelEffectsPooled::Debris(std::string_view strPath, PBlockSlot& cell, float fDeleteTime) {
  PFXRigidbody::Create(strPath, &cell.gameObject(), fDeleteTime);
}

void PLevelEffectsPooled::ZombieDebris(PBlockItem& zombie) {
  zombie.debrisBody().Fly();
}

// The result tells whether an arrow object was created, not whether it has landed. The hit on the
// target is left to the landing passed along.
bool PLevelEffectsPooled::Arrow(PBlockSlot& from, PBlockSlot& target) {
  PFXArrow::Landing landing{[](PBlockSlot& cell) { LandArrow(cell); }, {}};
  return PFXArrow::Create(&from.gameObject(), &target, std::move(landing)) != nullptr;
}

platform::GameObject* PLevelEffectsPooled::BonusConvert(PBlockSlot& cell, PMapData::E_TYPE eType) {
  PFXAnimation* effect = PFXAnimation::Create(kBonusConvertPath, &cell.gameObject(), &cell,
                                              static_cast<int>(eType), true);
  // Callers must accept null, which means that no effect was created.
  return effect != nullptr ? effect->goRoot.get() : nullptr;
}

void PLevelEffectsPooled::SweepBolt(PBlockSlot& from, PBlockSlot& target, bool IsFirst,
                                    PFXLand onLand) {
  // The first bolt is an animation, the later ones are bullets. Just one branch runs, so the
  // callback is moved from once.
  if (IsFirst) {
    PFXAnimation::Create(PFXAnimation::kUnicornBoltPath, &from.gameObject(), &target, 0, false,
                         std::move(onLand));
  } else {
    PFXBullet::Create(PFXAnimation::kUnicornBeamPath, &from.gameObject(), &target, 0,
                      std::move(onLand));
  }
}

void PLevelEffectsPooled::ChangeBolt(PBlockSlot& from, PBlockSlot& target, bool IsFirst,
                                     int nMapType) {
  // No callback is passed here; the map type travels with the effect instead, in the place where
  // SweepBolt passes 0.
  if (IsFirst) {
    PFXAnimation::Create(PFXAnimation::kUnicornSpecialBoltPath, &from.gameObject(), &target,
                         nMapType, false);
  } else {
    PFXBullet::Create(PFXAnimation::kUnicornSpecialBeamPath, &from.gameObject(), &target, nMapType);
  }
}

void PLevelEffectsPooled::CancelAll() {
  PFXEffect::CancelAll();
}

platform::GameObject* PLevelEffectsPooled::Explosion(std::string_view strPath, PBlockSlot& cell) {
  PFXAnimation* effect = PFXAnimation::Create(strPath, &cell.gameObject(), nullptr, 0, false);
  return effect != nullptr ? effect->goRoot.get() : nullptr;
}

void PLevelEffectsPooled::ZombieShot(PBlockSlot& from, PBlockSlot& target,
                                     const ZombieShotKind& kind, PFXLand onLand) {
  PFXAnimation* shot = PFXAnimation::Create(kZombieShotPath, &from.gameObject(), &target,
                                            kind.nAttack, false, std::move(onLand));
  // Both fields are set after Create has returned, so Create itself cannot depend on them. By then
  // the callback has been moved away, and with no shot there is nothing left to fill.
  if (shot != nullptr) {
    shot->aniTrigger = kind.strTrigger;
    shot->bullet = kind.strBullet;
  }
}

void PLevelEffectsPooled::ZombieConvert(PBlockSlot& cell, PMapData::E_TYPE eZombie) {
  PFXAnimation::Create(kBonusConvertPath, &cell.gameObject(), &cell, static_cast<int>(eZombie),
                       false);
}
