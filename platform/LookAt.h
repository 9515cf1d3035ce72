#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace platform {

// Turns its object in the screen plane so that its up axis points at the target, every frame and
// as soon as the target is set.
class LookAt : public Component {
 public:
  GameObject* target() const { return m_target.get(); }
  void SetTarget(GameObject* target);

 protected:
  void LateUpdate() override { Face(); }

 private:
  void Face();

  Ref<GameObject> m_target;
};

}  // namespace platform
