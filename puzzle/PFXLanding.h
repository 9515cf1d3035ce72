#pragma once

#include <functional>

#include "platform/Object.h"

class PBlockSlot;

// What an effect does to the board when it lands on its cell, with the effect's value (the
// removal of the cell's block, a zombie shot's hit). The level supplies it at launch.
using PFXLand = std::function<void(PBlockSlot&, int)>;

// A hit on its way to a board cell. While it is pending the cell's pending-effect count is one
// higher, so the level waits for it; the count is lowered exactly once: by the landing, or by the
// cancel when the effect that carries it ends without landing. Effects that hand their hit on to
// the next effect of a chain move it, so a chain of effects is one pending hit.
class PFXLanding {
 public:
  PFXLanding() = default;
  // Raises the cell's count; no cell: nothing is pending.
  PFXLanding(PBlockSlot* slot, PFXLand onLand);
  PFXLanding(PFXLanding&& other) noexcept;
  PFXLanding& operator=(PFXLanding&& other) noexcept;
  ~PFXLanding() { Cancel(); }

  // The target cell (kept after the landing), or none.
  PBlockSlot* slot() const { return m_slot.get(); }
  bool pending() const { return m_IsPending; }

  // Lowers the cell's count; the cell, or none when nothing was pending or the cell has gone.
  PBlockSlot* Lower();
  // Lowers the count, then acts on the cell when it is still there.
  void Land(int nValue);
  // Lowers a pending count without acting and forgets the cell and the action.
  void Cancel();

 private:
  platform::Ref<PBlockSlot> m_slot;
  PFXLand m_onLand;
  bool m_IsPending = false;
};
