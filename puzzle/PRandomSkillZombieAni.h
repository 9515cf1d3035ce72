#pragma once

#include "platform/Component.h"

// Relays the side battle zombie's appear animation to the battle: its event "OnAppearDone".
class PRandomSkillZombieAni : public platform::Component {
 public:
  static constexpr const char* kAppearEvent = "OnAppearDone";

  PRandomSkillZombieAni();
};
