/*
 * Sets one slot's booster type; bad numbers and unset slots are skipped.
 */
#include "puzzle/PHudItemSlots.h"

void PHudItemSlots::SetSlotType(int nSlot, int nType) {
  if (nSlot < 0 || nSlot >= kSlots) {
    return;
  }
  if (PUIItemSlot* slot = uiItemSlot[static_cast<std::size_t>(nSlot)].get()) {
    slot->type(nType);
  }
}
