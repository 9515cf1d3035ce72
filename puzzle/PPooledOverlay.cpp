/*
 * Borrows one pooled object while a flag is on; holding the object is itself the flag, so a failed
 * borrow leaves it off and the next request tries again.
 */
#include "puzzle/PPooledOverlay.h"

#include "framework/GPoolManager.h"
#include "platform/DebugLog.h"

void PPooledOverlay::Set(bool on, std::string_view path, platform::GameObject& parent) {
  if (on == this->on()) {
    return;
  }
  if (!on) {
    Release();
    return;
  }
  platform::GameObject* instance = GPoolManager::Inst().Add(path, &parent);
  if (instance == nullptr) {
    platform::DebugLog::Error("PPooledOverlay: no template " + std::string(path));
    return;
  }
  instance->SetActive(true);
  m_object = instance;
}

void PPooledOverlay::Release() {
  if (platform::GameObject* instance = m_object.get()) {
    GPoolManager::Inst().Delete(*instance);
  }
  m_object.reset();
}
