#pragma once

#include <string>
#include <string_view>

#include "data/PConfig.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "puzzle/PFXEffect.h"
#include "puzzle/PFXFlight.h"
#include "puzzle/PFXLanding.h"

class PBlockSlot;

// A bullet that flies from its parent to a cell; on arrival it sets its trigger on its animator
// and stops, and its animation's events land the hit and return it to the pool.
class PFXBulletEx : public PFXEffect {
 public:
  // A bullet of the template under the parent, flying at the cell, which waits for its hit; onLand
  // is what the hit does to the board. None when the template does not exist.
  static PFXBulletEx* Create(std::string_view path, platform::GameObject* parent, PBlockSlot* slot,
                             std::string strTrigger, int nValue, PFXLand onLand = {});
  // The same, carrying a hit that is already on its way.
  static PFXBulletEx* Launch(std::string_view path, platform::GameObject* parent,
                             PFXLanding landing, std::string strTrigger, int nValue);

 protected:
  void Update() override;

 private:
  platform::Ref<platform::Animator> m_animator;
  platform::Ref<PBlockSlot> m_slotTarget;
  PFXFlight m_flight{PConfig::BULLET_MOVING_SPEED};
  std::string m_strTrigger;
  bool m_IsMoving = false;
  bool m_IsCached = false;
};
