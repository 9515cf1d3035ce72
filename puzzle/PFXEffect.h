#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Base of the level's effects. Each is an object from the pool that goes back to it by its own
// end; a restart of the level sends every effect still shown back at once.
class PFXEffect : public platform::Component {
 public:
  // The pooled object this effect returns to the pool (none: it is not the effect's to return).
  platform::Ref<platform::GameObject> goRoot;

  // Returns goRoot to the pool when it is still out; its effects let go of their hits there.
  void ReturnToPool();
  // Returns every effect still shown to the pool: each pending hit is cancelled once.
  static void CancelAll();

  // An instance of the template from the pool under the parent, inactive; none, with a log line,
  // when the template does not exist.
  static platform::GameObject* TakeRoot(std::string_view path, platform::GameObject* parent);

 protected:
  // The T among the instance's children, added to the root when the template lacks it.
  template <class T>
  static T& Find(platform::GameObject& root) {
    T* found = root.GetComponentInChildren<T>(true);
    return found != nullptr ? *found : root.AddComponent<T>();
  }
};
