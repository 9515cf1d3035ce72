/*
 * A linear search comparing each entry with the slot by identity.
 */
#include "puzzle/PBoardTypes.h"

#include <algorithm>

bool PSlotListHas(const PSlotList& list, const PBlockSlot* slot) {
  return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry == slot; });
}
