#pragma once

#include <array>

#include "framework/PUIBase.h"
#include "puzzle/PUIItemSlot.h"

// The level's booster bar: three slots, in the order of the level file's boosters. The board
// gives each slot its booster whenever it is set up, and at each restart of the level.
class PHudItemSlots : public PUIBase {
 public:
  static constexpr int kSlots = 3;

  // Set by the template.
  std::array<platform::Ref<PUIItemSlot>, kSlots> uiItemSlot;

  // The booster of a slot; a slot number outside the bar is ignored.
  void SetSlotType(int nSlot, int nType);
};
