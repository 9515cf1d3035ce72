#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The world stat panel of the map: the pet list lifts up and goes down again at its button, and
// the add-pet button buys one more pet for the shown world.
class PUIWorldStat : public platform::Component {
 public:
  enum class E_STATE { LiftUp = 0, LiftDown = 1, Idle = 2 };

  // The stage at which the pet world's tutorial shows.
  static constexpr int kTutorialStage = 2;
  static constexpr float kLiftedY = 0;
  static constexpr float kLoweredY = -2000;

  E_STATE m_eState = E_STATE::Idle;
  platform::Ref<platform::Animator> m_animator;

  void OnClickBtn();
  void AddPet();

 protected:
  void Start() override;

 private:
  void Lift(bool up);
};
