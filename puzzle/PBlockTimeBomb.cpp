/*
 * Takes bombs from the pool, ties each to its pet and starts the explosion when a stored count
 * reaches 0. Showing and hiding bombs moves a shared counter, and the tick sound is removed when
 * the last one is hidden.
 */
#include "puzzle/PBlockTimeBomb.h"

#include <algorithm>

#include "framework/GPoolManager.h"
#include "framework/GSound.h"
#include "framework/GSoundManager.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PPlayManager.h"

PBlockTimeBomb* PBlockTimeBomb::Create(PBlockItem& item, int nMin, int nMax) {
  platform::GameObject* instance = GPoolManager::Inst().Add(kPath, &item.gameObject());
  if (instance == nullptr) {
    return nullptr;
  }
  auto* bomb = instance->GetComponent<PBlockTimeBomb>();
  if (bomb == nullptr) {
    bomb = &instance->AddComponent<PBlockTimeBomb>();
  }
  bomb->item = &item;
  item.timeBomb = bomb;
  bomb->fxAnimation.reset();
  // Store is called directly because a pooled bomb may still hold the number just drawn, and
  // count() would then leave the label and explosion untouched. The pet is linked first, since
  // Store finds the cell through it.
  bomb->Store(platform::GameRandom().RangeInclusive(nMin, nMax));
  instance->SetActive(true);
  return bomb;
}

void PBlockTimeBomb::count(int nCount) {
  if (nCount != m_nCount) {
    Store(nCount);
  }
}

void PBlockTimeBomb::Store(int nCount) {
  m_nCount = std::max(0, nCount);
  if (platform::Label* label = uiLabelCount.get()) {
    label->SetNumber(m_nCount);
  }
  PBlockItem* pet = item.get();
  PBlockSlot* cell = pet != nullptr ? pet->slot() : nullptr;
  if (m_nCount == 0 && cell != nullptr && PPlayManager::IsValid()) {
    fxAnimation = PPlayManager::Inst().effects().Explosion(kExplosionPath, *cell);
  }
}

void PBlockTimeBomb::OnEnable() {
  ++g_nCount;
  const GSound* sound = g_sound.get();
  // A sound whose object was switched off is replaced as well, not only a missing one.
  if (sound == nullptr || !sound->gameObject().activeSelf()) {
    g_sound = GSoundManager::Inst().Add(kTickSound, true, nullptr, 0);
  }
}

void PBlockTimeBomb::OnDisable() {
  if (g_nCount > 0) {
    --g_nCount;
  }
  GSound* sound = g_sound.get();
  if (g_nCount == 0 && sound != nullptr) {
    g_sound.reset();
    if (GSoundManager::IsValid()) {
      GSoundManager::Inst().Remove(*sound);
    }
  }
}
