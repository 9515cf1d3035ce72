#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"

// The side battle's pet animation: its strike animation's event "OnAttack" tells the battle that
// the strike lands.
class PRandomSkillPetAni : public platform::Component {
 public:
  static constexpr const char* kAttackTrigger = "RndSkill Pet Attack";
  static constexpr const char* kAttackEvent = "OnAttack";

  PRandomSkillPetAni();

  platform::Ref<platform::Animator> ani;  // set by the template
};
