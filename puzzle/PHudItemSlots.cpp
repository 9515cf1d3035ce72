#include "puzzle/PHudItemSlots.h"

#include "puzzle/PBlockManager.h"

void PHudItemSlots::Awake() {
  PUIBase::Awake();
  PBlockManager::Inst().hooks.itemSlotType = [self = platform::Ref<PHudItemSlots>(this)](
                                                 int nSlot, int nType) {
    if (self) {
      self->SetSlotType(nSlot, nType);
    }
  };
}

void PHudItemSlots::SetSlotType(int nSlot, int nType) {
  if (nSlot < 0 || nSlot >= kSlots) {
    return;
  }
  if (PUIItemSlot* slot = uiItemSlot[static_cast<std::size_t>(nSlot)].get()) {
    slot->type(nType);
  }
}
