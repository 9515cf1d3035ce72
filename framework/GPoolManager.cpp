/*
 * Keeps one queue of idle instances per resource path and moves instances between their users and
 * the manager's own object. Add takes from the queue and falls back on Make, which stamps each new
 * instance with its path; Delete reads that stamp to find the queue again. After a PreLoad of 3,
 * three Adds reuse parked instances and a fourth builds one.
 */
#include "framework/GPoolManager.h"

#include "framework/GPoolResID.h"
#include "platform/DebugLog.h"

// Creates an empty pool on first request. The reference stays valid while other paths are added,
// because a map does not move its elements.
GPool& GPoolManager::PoolOf(std::string_view path) {
  auto found = m_hashPool.find(path);
  if (found == m_hashPool.end()) {
    found = m_hashPool.emplace(std::string(path), GPool()).first;
  }
  return found->second;
}

platform::GameObject* GPoolManager::Make(std::string_view path) {
  platform::Engine& engine = platform::Engine::Current();
  platform::GameObject* instance = engine.templates().Instantiate(engine.world(), path);
  if (instance != nullptr) {
    instance->AddComponent<GPoolResID>(std::string(path));
  }
  return instance;
}

platform::GameObject* GPoolManager::Add(std::string_view path, platform::GameObject* parent) {
  GPool& pool = PoolOf(path);
  platform::GameObject* instance = pool.Take();
  if (instance == nullptr) {
    instance = Make(path);
  }
  if (instance == nullptr) {
    return nullptr;
  }
  // The parent is set first, so that the reset pose is relative to the new parent.
  instance->SetParent(parent);
  platform::Transform& pose = instance->transform();
  pose.SetLocalPosition({});
  pose.SetLocalRotation(0);
  pose.SetLocalScale(platform::Vec3::One());
  instance->SetActive(false);
  return instance;
}

void GPoolManager::Park(GPool& pool, platform::GameObject& instance) {
  instance.SetParent(&gameObject());
  instance.SetActive(false);
  pool.Park(instance);
}

void GPoolManager::Delete(platform::GameObject& instance) {
  const GPoolResID* mark = instance.GetComponent<GPoolResID>();
  if (mark == nullptr) {
    platform::DebugLog::Warning("GPoolManager: '" + instance.Path() +
                                "' was not made by the pool and is left as it is");
    return;
  }
  const auto found = m_hashPool.find(mark->id);
  if (found == m_hashPool.end()) {
    platform::DebugLog::Warning("GPoolManager: no pool for " + mark->id);
    return;
  }
  // Parking an instance twice would queue it twice and hand the same object to two users.
  if (found->second.Holds(instance)) {
    platform::DebugLog::Warning("GPoolManager: '" + instance.Path() +
                                "' is already back in its pool");
    return;
  }
  Park(found->second, instance);
}

void GPoolManager::PreLoad(std::string_view path, int count) {
  GPool& pool = PoolOf(path);
  for (int i = 0; i < count; ++i) {
    platform::GameObject* instance = Make(path);
    // The path is the same on each turn, so the first failure ends the loop.
    if (instance == nullptr) {
      return;
    }
    Park(pool, *instance);
  }
}
