#pragma once

#include <functional>

#include "framework/PUIBase.h"

// Passes the end of an animation on: the animation's event "OnEndOfAnimation" calls the callback
// that its owner set, if any.
class PAnimationEvent : public PUIBase {
 public:
  static constexpr const char* kEndEvent = "OnEndOfAnimation";

  PAnimationEvent();

  std::function<void()> cbEnd;

  void OnEndOfAnimation();
};
