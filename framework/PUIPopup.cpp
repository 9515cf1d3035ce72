#include "framework/PUIPopup.h"

#include "framework/PEscapeManager.h"

PUIPopup::PUIPopup(std::string backKeyFunc) : m_strBackKeyFunc(std::move(backKeyFunc)) {
  if (!m_strBackKeyFunc.empty()) {
    RegisterMessage(m_strBackKeyFunc, [this] { OnBackKey(); });
  }
}

void PUIPopup::OnEnable() {
  PUIBase::OnEnable();
  if (!m_strBackKeyFunc.empty()) {
    PEscapeManager::Inst().Push(gameObject(), m_strBackKeyFunc);
  }
}

void PUIPopup::OnDisable() {
  // While the game shuts down the stack may already be gone; nothing is left to pop then.
  if (!m_strBackKeyFunc.empty() && PEscapeManager::IsValid()) {
    PEscapeManager::Inst().Pop(gameObject());
  }
}
