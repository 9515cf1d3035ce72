#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"

// The side battle's reward effect: once it has flown to the pet, its change animation's event
// "OnEvent" tells the battle to convert the pet.
class PRandomSkillRewardRndPet : public platform::Component {
 public:
  static constexpr const char* kChangeTrigger = "Fx RndSkill ChangingPet";
  static constexpr const char* kChangeEvent = "OnEvent";

  PRandomSkillRewardRndPet();

  platform::Ref<platform::Animator> ani;  // set by the template
};
