/*
 * Carries an infection from its start to the pet's change into a zombie. Create hangs a pooled bar
 * on the pet, PBlockItem::ProcessTurn raises the count by one, and the count setter redraws the
 * bar and starts the change at the full count. Pet and bar refer to each other, and Create sets
 * both links.
 */
#include "puzzle/PBlockChangeProgress.h"

#include <algorithm>

#include "data/PConfig.h"
#include "framework/GPoolManager.h"
#include "framework/GSoundManager.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PPlayManager.h"

namespace {

constexpr int kFull = PConfig::MAX_CHANGE_ZOMBIE;

}  // namespace

PBlockChangeProgress* PBlockChangeProgress::Create(PBlockItem& item) {
  if (PBlockChangeProgress* old = item.changeProgress.get()) {
    item.changeProgress.reset();
    GPoolManager::Inst().Delete(old->gameObject());
  }
  platform::GameObject* instance = GPoolManager::Inst().Add(kPath, &item.gameObject());
  if (instance == nullptr) {
    return nullptr;
  }
  auto* bar = instance->GetComponent<PBlockChangeProgress>();
  if (bar == nullptr) {
    bar = &instance->AddComponent<PBlockChangeProgress>();
  }
  if (bar->uiProgressBar.get() == nullptr) {
    bar->uiProgressBar = instance->GetComponentInChildren<platform::ProgressBar>(true);
  }
  // Zeroed while a reused bar may still refer to its last pet: a count of 0 ends before the
  // conversion.
  bar->count(0);
  bar->item = &item;
  item.changeProgress = bar;
  instance->SetActive(true);
  return bar;
}

void PBlockChangeProgress::count(int nCount) {
  m_nCount = std::min(nCount, kFull);
  if (platform::ProgressBar* bar = uiProgressBar.get()) {
    bar->SetValue(std::clamp(static_cast<float>(m_nCount) / static_cast<float>(kFull), 0.0f, 1.0f));
  }
  PBlockItem* pet = item.get();
  PBlockSlot* cell = pet != nullptr ? pet->slot() : nullptr;
  // A pet that has left its cell keeps its full bar but is not converted.
  if (m_nCount < kFull || cell == nullptr) {
    return;
  }
  // Adds 0, 1 or 2 to ZOMBIE1, so the three zombie values must stay consecutive.
  const auto eZombie = static_cast<PMapData::E_TYPE>(static_cast<int>(PMapData::E_TYPE::ZOMBIE1) +
                                                     platform::GameRandom().RangeInclusive(0, 2));
  GSoundManager::Inst().Add(kInfectedSound, false, nullptr, 0);
  // Last: without pictures the pet turns at once, and this bar goes back to the pool with it.
  PPlayManager::Inst().effects().ZombieConvert(*cell, eZombie);
}
