/*
 * Keeps a cell's wait count in step with one hit. The constructor raises the count, a move hands
 * the pending flag over, and landing, cancel and destructor all pass through Lower, which clears
 * the flag as it reads it.
 */
#include "puzzle/PFXLanding.h"

#include <utility>

#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"

PFXLanding::PFXLanding(PBlockSlot* slot, PFXLand onLand)
    : m_slot(slot), m_onLand(std::move(onLand)), m_IsPending(slot != nullptr) {
  if (slot != nullptr) {
    slot->RaiseWait();
  }
}

PFXLanding::PFXLanding(PFXLanding&& other) noexcept
    : m_slot(std::move(other.m_slot)),
      m_onLand(std::move(other.m_onLand)),
      m_IsPending(std::exchange(other.m_IsPending, false)) {
  other.m_slot.reset();
}

PFXLanding& PFXLanding::operator=(PFXLanding&& other) noexcept {
  if (this != &other) {
    // The hit held until now is dropped first, or its cell's count would stay raised.
    Cancel();
    m_slot = std::move(other.m_slot);
    m_onLand = std::move(other.m_onLand);
    m_IsPending = std::exchange(other.m_IsPending, false);
    other.m_slot.reset();
  }
  return *this;
}

PBlockSlot* PFXLanding::Lower() {
  if (!std::exchange(m_IsPending, false)) {
    return nullptr;
  }
  PBlockSlot* slot = m_slot.get();
  if (slot != nullptr) {
    slot->LowerWait();
  }
  return slot;
}

void PFXLanding::Land(int nValue) {
  // The count goes down before the action runs, so the action sees the cell without this hit.
  PBlockSlot* slot = Lower();
  if (slot != nullptr && m_onLand) {
    const PFXLand onLand = m_onLand;  // the action may end the effect that holds this hit
    onLand(*slot, nValue);
  }
}

void PFXLanding::Cancel() {
  Lower();
  m_slot.reset();
  m_onLand = nullptr;
}
