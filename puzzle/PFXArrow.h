#pragma once

#include <functional>

#include "data/PConfig.h"
#include "platform/Object.h"
#include "puzzle/PFXEffect.h"
#include "puzzle/PFXFlight.h"

class PBlockItem;
class PBlockSlot;

// An arrow shot from a pet at a zombie's cell. On arrival it first tells the level that it reached
// the cell, then hits the block that stands there, if any, and goes back to the pool.
class PFXArrow : public PFXEffect {
 public:
  static constexpr const char* kPath = "Prefabs/Fx/Block/Arrow/Fx-Arrow";

  // What the arrival does; the level supplies both.
  struct Landing {
    std::function<void(PBlockSlot&)> report;  // the arrow reached the cell
    std::function<void(PBlockItem&)> hit;     // the hit on the cell's block
  };

  // An arrow under the parent flying at the cell; none when the template does not exist or
  // there is no cell.
  static PFXArrow* Create(platform::GameObject* parent, PBlockSlot* slot, Landing landing);

 protected:
  void Update() override;
  void OnDisable() override { m_landing = {}; }

 private:
  void Arrive(PBlockSlot& slot);

  platform::Ref<PBlockSlot> m_slotTarget;
  PFXFlight m_flight{PConfig::ARROW_MOVING_SPEED};
  Landing m_landing;
};
