#pragma once

#include <string>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The heart counter of the map's HUD: the player's hearts and, beside them, the time to the next
// recharged heart (or the full-hearts text). It polls the profile on every fixed step and redraws
// each label only when its text changed.
class PHudHeart : public PUIBase {
 public:
  platform::Ref<platform::Label> lbCount;
  platform::Ref<platform::Label> lbChargeTime;
  // The count last drawn; -1 so that the first step draws.
  int cacheCount = -1;
  std::string cacheTime;

 protected:
  void FixedUpdate() override;
};
