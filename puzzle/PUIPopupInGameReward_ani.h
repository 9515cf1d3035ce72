#pragma once

#include "platform/Component.h"

// Sits on the gift's animation: the end of its disappearing (the animation event "OnDisappear")
// finishes the registry's gift popup.
class PUIPopupInGameReward_ani : public platform::Component {
 public:
  static constexpr const char* kDisappearEvent = "OnDisappear";

  PUIPopupInGameReward_ani();

  void OnDisappear();
};
