#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/TriggerReceiver2D.h"

class PState;

// A zombie's sight: while pets stay in it, the zombie chases the nearest one it has seen so far,
// and each look at its quarry may give it a burst of speed.
class ChaseRange : public platform::Component, public platform::TriggerReceiver2D {
 public:
  static constexpr float kRadius = 180;

  std::vector<platform::Ref<PState>> PetState;
  platform::Ref<PState> MovePet;
  float PetDis = 0;
  float CheckDis = 0;

  void OnTriggerStay2D(platform::TriggerArea2D& other) override;
  void OnTriggerExit2D(platform::TriggerArea2D& other) override;

 private:
  void Look(PState& pet);
};
