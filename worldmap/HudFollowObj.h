#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Keeps a UI item (a bar, a damage number) over an actor of the pet world, and removes the item
// once the actor is gone.
class HudFollowObj : public platform::Component {
 public:
  platform::Ref<platform::GameObject> target;

  // Makes the template under "UI Root (2D)" (position 0, scale 1), following the target.
  static platform::GameObject* Create(std::string_view path, platform::GameObject& target);

 protected:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};
