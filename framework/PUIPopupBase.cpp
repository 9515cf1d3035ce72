/*
 * Keeps the back-key stack in step with visibility: shown popups are pushed, hidden ones popped.
 */
#include "framework/PUIPopupBase.h"

#include "framework/PEscapeManager.h"

void PUIPopupBase::OnEnable() {
  PUIBase::OnEnable();
  PEscapeManager::Inst().Push(gameObject(), m_escapeFunc);
}

void PUIPopupBase::OnDisable() {
  if (PEscapeManager::IsValid()) {
    PEscapeManager::Inst().Pop(gameObject());
  }
}
