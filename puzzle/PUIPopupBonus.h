#pragma once

#include "framework/PUIBase.h"
#include "platform/Object.h"

class PFXAnimation;

// The banner of a won level's bonus phase: shown while the moves left are about to turn into
// specials; it hides itself when its animation's first event fires. The back key passes it by.
class PUIPopupBonus : public PUIBase {
 public:
  platform::Ref<PFXAnimation> m_fxAnimation;

  void OnAniEnd();

 protected:
  // The animation effect forgets its callbacks whenever it is hidden, so each showing hands it
  // this popup's again.
  void OnEnable() override;
};
