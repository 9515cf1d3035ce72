/*
 * Takes effect objects from the pool and gives them back, singly or all together.
 */
#include "puzzle/PFXEffect.h"

#include <string>
#include <vector>

#include "framework/GPoolManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

void PFXEffect::ReturnToPool() {
  platform::GameObject* root = goRoot.get();
  // Tests the object's own flag, so an effect under a hidden parent is still returned, while one
  // already inactive is not returned twice.
  if (root != nullptr && root->activeSelf()) {
    GPoolManager::Inst().Delete(*root);
  }
}

void PFXEffect::CancelAll() {
  // Collected first: returning one effect hides the effects inside it.
  std::vector<platform::Ref<PFXEffect>> shown;
  for (PFXEffect* effect : platform::Engine::Current().world().FindComponents<PFXEffect>()) {
    shown.emplace_back(effect);
  }
  for (const auto& effect : shown) {
    // An effect may have gone since the list was made; its reference is then empty.
    if (PFXEffect* each = effect.get()) {
      each->ReturnToPool();
    }
  }
}

platform::GameObject* PFXEffect::TakeRoot(std::string_view path, platform::GameObject* parent) {
  platform::GameObject* root = GPoolManager::Inst().Add(path, parent);
  if (root == nullptr) {
    platform::DebugLog::Error("PFXEffect: no template " + std::string(path));
  }
  return root;
}
