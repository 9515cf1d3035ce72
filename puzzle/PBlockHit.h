#pragma once

class PBlockItem;
class PBlockSlot;

// What a hit does to a block and its cell: whether the block breaks, loses a step, takes damage
// or is immune, the near hits it deals to its neighbours, the missions and quests it counts, and
// the work it leaves for the end of the level's delete step.
class PBlockHit {
 public:
  // The slot's hit (PBlockSlot::DeleteItem).
  static bool DeleteItem(PBlockSlot& slot, int nValue, bool IsImmediately, bool IsNear);
  // The block's own reaction (PBlockItem::Delete); true when the block is to go.
  static bool Delete(PBlockItem& item, bool IsNear);
  // Collection on a mission target cell (PBlockSlot::DeleteArrive).
  static bool DeleteArrive(PBlockSlot& slot);

 private:
  static void Remove(PBlockSlot& slot, PBlockItem& item);
  static bool DeleteWithCell(PBlockItem& item, PBlockSlot& slot);
  static bool DeletePet(PBlockItem& item, PBlockSlot& slot);
  static void Damage(PBlockItem& item, PBlockSlot& slot);
  static void ShootArrow(PBlockSlot& slot);
};
