#pragma once

#include "platform/Component.h"
#include "platform/TriggerReceiver2D.h"

// A zombie's reach: a pet that walks into it is fought.
class AttackRange : public platform::Component, public platform::TriggerReceiver2D {
 public:
  static constexpr float kRadius = 40;

  void OnTriggerEnter2D(platform::TriggerArea2D& other) override;
};
