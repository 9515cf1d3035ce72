#pragma once

#include <string_view>

#include "puzzle/PFXEffect.h"

// Base of the booster effects: pooled objects that end by going back to the pool, and that a new
// level run sends back at once, stopping what they were doing.
class PFXBooster : public PFXEffect {
 public:
  bool IsShown() const { return goRoot && goRoot->activeInHierarchy(); }
  // Returns every booster effect still shown to the pool.
  static void CancelAll();

 protected:
  // The effect T of an instance of the template from the pool under the parent, not yet shown;
  // none, with a log line, when the template does not exist.
  template <class T>
  static T* Take(std::string_view path, platform::GameObject* parent) {
    platform::GameObject* root = TakeRoot(path, parent);
    if (root == nullptr) {
      return nullptr;
    }
    T& effect = Find<T>(*root);
    effect.goRoot = root;
    return &effect;
  }
};
