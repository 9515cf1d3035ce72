#pragma once

#include "platform/Routine.h"
#include "puzzle/PFXBooster.h"

class PBlockItem;
class PBlockSlot;

// The position-change booster's carrier: it takes the block of its source cell along a straight
// line to the destination cell at a steady speed and leaves it there. A use sends two, crosswise,
// so that the two cells end up holding each other's blocks.
class PFXBoosterChangePos : public PFXBooster {
 public:
  static constexpr const char* kPath = "Prefabs/Fx/Booster/Fx-Booster-1 (Particle)";

  platform::Ref<PBlockSlot> m_slot;  // the destination
  platform::Ref<PBlockItem> m_item;  // the carried block, until it has arrived

  // The shown carrier on its way; none when it cannot be made.
  static PFXBoosterChangePos* Create(PBlockSlot& slotSrc, PBlockSlot& slotDst);
  // The two cells exchange their blocks at once, each block put at its new cell.
  static void Exchange(PBlockSlot& lhs, PBlockSlot& rhs);

 protected:
  // A carrier that ends on the way (a new level run) puts its block back at its own cell.
  void OnDisable() override;

 private:
  platform::Routine Run();
  void Arrive();
};
