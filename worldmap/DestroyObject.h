#pragma once

#include "platform/Component.h"

// Removes a finished effect: the object goes once the particles among its children have stopped,
// and its animation's "DestroyOb" event removes the object's parent.
class DestroyObject : public platform::Component {
 public:
  DestroyObject();

  void DestroyOb();

 protected:
  void FixedUpdate() override;
};
