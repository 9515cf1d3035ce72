#pragma once

#include <vector>

#include "platform/Object.h"

class PBlockSlot;

// A list of board cells that may be kept across frames (cells to check, a group, a hint).
using PSlotList = std::vector<platform::Ref<PBlockSlot>>;

// Whether the list holds the slot.
bool PSlotListHas(const PSlotList& list, const PBlockSlot* slot);
