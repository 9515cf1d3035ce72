/*
 * Sends the booster effects found in the world back to the pool, from a list gathered before the
 * first return.
 */
#include "puzzle/PFXBooster.h"

#include <vector>

#include "platform/Engine.h"

void PFXBooster::CancelAll() {
  std::vector<platform::Ref<PFXBooster>> shown;
  for (PFXBooster* effect : platform::Engine::Current().world().FindComponents<PFXBooster>()) {
    shown.emplace_back(effect);
  }
  for (const auto& effect : shown) {
    if (PFXBooster* each = effect.get()) {
      each->ReturnToPool();
    }
  }
}
