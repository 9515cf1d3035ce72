#pragma once

#include <array>
#include <cstdint>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/ProgressBar.h"

// The zombie of the side battle: its animation and its health bar.
class PRandomSkillZombie : public platform::Component {
 public:
  enum class ANI : std::int32_t { DAMAGE = 0, DEAD = 1 };
  static constexpr std::array<const char*, 2> aniName = {"RndSkill Zombie Damage",
                                                         "RndSkill Zombie Die"};

  // Set by the template.
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::ProgressBar> progHP;  // 0 to 1

  void Play(ANI eAni);
  void ShowHP(int nHP, int nMaxHP);
};
