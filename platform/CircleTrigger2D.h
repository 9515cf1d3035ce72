#pragma once

#include "platform/TriggerArea2D.h"

namespace platform {

// A round trigger area (see TriggerArea2D for when areas meet).
class CircleTrigger2D : public TriggerArea2D {
 public:
  explicit CircleTrigger2D(float radius = 0.5f, Vec2 offset = {})
      : TriggerArea2D(offset), radius(radius) {}

  float radius;

  TriggerShape2D SceneShape() const override;
};

}  // namespace platform
