/*
 * Carries one cell's block to another cell over several frames, or swaps two cells' blocks at
 * once. Create takes a carrier under the source cell and starts Run, which hangs the block on the
 * carrier, moves it and ends in Arrive. Arrive and Exchange both bind block and cell through
 * Settle. While m_item is set the block is still on its way, and OnDisable relies on that.
 */
#include "puzzle/PFXBoosterChangePos.h"

#include <algorithm>

#include "data/PConfig.h"
#include "platform/Engine.h"
#include "platform/WorldScale.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"

namespace {

// Puts the block into the cell, at rest at its place.
void Settle(PBlockItem& block, PBlockSlot& slot) {
  block.slot(&slot);
  slot.item(&block);
  block.ChangeParent(slot.gameObject());
}

}  // namespace

PFXBoosterChangePos* PFXBoosterChangePos::Create(PBlockSlot& slotSrc, PBlockSlot& slotDst) {
  PFXBoosterChangePos* effect = Take<PFXBoosterChangePos>(kPath, &slotSrc.gameObject());
  if (effect == nullptr) {
    return nullptr;
  }
  effect->m_slot = &slotDst;
  effect->m_item = slotSrc.item();
  effect->goRoot->SetActive(true);
  effect->StartRoutine(effect->Run());
  return effect;
}

void PFXBoosterChangePos::Exchange(PBlockSlot& lhs, PBlockSlot& rhs) {
  // Both blocks are read before either is settled: settling the left one overwrites the right
  // cell's item.
  PBlockItem* left = lhs.item();
  PBlockItem* right = rhs.item();
  if (left != nullptr) {
    Settle(*left, rhs);
  }
  if (right != nullptr) {
    Settle(*right, lhs);
  }
}

platform::Routine PFXBoosterChangePos::Run() {
  platform::Transform& self = goRoot->transform();
  const platform::Vec3 start = self.position();
  const platform::Vec3 end = m_slot ? m_slot->transform().position() : start;
  // Seconds for the whole trip: at a speed of 5, 10 world units take 2. A zero distance skips the
  // loop, so elapsed / d never divides by zero.
  const float d = (end - start).Length() / platform::kUnitsPerWorldUnit /
                  PConfig::BOOSTER_CHANGE_POS_MOVING_SPEED;
  // Only the parent changes here; block and cells keep their links until Arrive.
  if (PBlockItem* block = m_item.get()) {
    block->ChangeParent(*goRoot);
  }
  float elapsed = 0;
  while (elapsed < d) {
    co_await platform::NextFrame{};
    elapsed += static_cast<float>(platform::Engine::Current().time().deltaTime());
    self.SetPosition(start + (end - start) * std::clamp(elapsed / d, 0.0f, 1.0f));
  }
  Arrive();
}

void PFXBoosterChangePos::Arrive() {
  PBlockItem* block = m_item.get();
  PBlockSlot* slot = m_slot.get();
  // Cleared before the return to the pool, so that OnDisable finds no block to put back.
  m_item.reset();
  if (block != nullptr && slot != nullptr) {
    Settle(*block, *slot);
  }
  ReturnToPool();
}

void PFXBoosterChangePos::OnDisable() {
  PFXBooster::OnDisable();
  if (PBlockItem* block = m_item.get(); block != nullptr && block->slot() != nullptr) {
    block->ChangeParent(block->slot()->gameObject());
  }
  m_item.reset();
}
