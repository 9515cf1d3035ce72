/*
 * Hooks callback 0 of the child animation each time the banner is enabled, and deactivates the
 * banner when it fires.
 */
#include "puzzle/PUIPopupBonus.h"

#include "platform/GameObject.h"
#include "puzzle/PFXAnimation.h"

void PUIPopupBonus::OnEnable() {
  PUIBase::OnEnable();
  if (!m_fxAnimation) {
    m_fxAnimation = gameObject().GetComponentInChildren<PFXAnimation>(true);
  }
  if (m_fxAnimation) {
    m_fxAnimation->cbEvents[0] = [this] { OnAniEnd(); };
  }
}

void PUIPopupBonus::OnAniEnd() {
  gameObject().SetActive(false);
}
