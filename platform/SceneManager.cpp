/*
 * Keeps a table of scene builders and switches scenes in two steps: a request only stores a name,
 * and the switch itself runs later.
 */
#include "platform/SceneManager.h"

#include "platform/DebugLog.h"
#include "platform/World.h"

namespace platform {

void SceneManager::Register(std::string name, Builder builder) {
  m_builders[std::move(name)] = std::move(builder);
}

void SceneManager::LoadScene(std::string_view name) {
  if (!Has(name)) {
    DebugLog::Error("Scene '" + std::string(name) + "' is not registered");
    return;
  }
  m_pending = name;
}

void SceneManager::ApplyPendingLoad() {
  if (m_pending.empty()) {
    return;
  }
  const std::string name = std::move(m_pending);
  // Cleared before any callback runs, so a load requested during the switch is kept for the next
  // call.
  m_pending.clear();
  m_world.TearDownScene();
  for (const Listener& listener : m_listeners) {
    listener(name);
  }
  m_active = name;
  m_world.BeginConstruction();
  // The name is sure to be found: LoadScene checked it, and builders are never removed.
  m_builders.find(name)->second(m_world);
  m_world.EndConstruction();
}

}  // namespace platform
