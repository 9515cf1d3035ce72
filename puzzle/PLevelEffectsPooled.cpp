#include "puzzle/PLevelEffectsPooled.h"

#include "puzzle/PBlockSlot.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PFXArrow.h"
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

bool PLevelEffectsPooled::Arrow(PBlockSlot& from, PBlockSlot& target) {
  PFXArrow::Landing landing{[](PBlockSlot& cell) { LandArrow(cell); }, {}};
  return PFXArrow::Create(&from.gameObject(), &target, std::move(landing)) != nullptr;
}

platform::GameObject* PLevelEffectsPooled::BonusConvert(PBlockSlot& cell, PMapData::E_TYPE eType) {
  PFXAnimation* effect = PFXAnimation::Create(kBonusConvertPath, &cell.gameObject(), &cell,
                                              static_cast<int>(eType), true);
  return effect != nullptr ? effect->goRoot.get() : nullptr;
}

void PLevelEffectsPooled::CancelAll() {
  PFXEffect::CancelAll();
}
