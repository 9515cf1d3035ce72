#pragma once

#include <string>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Object.h"

// A badge of the map's HUD: a small label over a button that shows a count or a short text.
class PHudCount : public PUIBase {
 public:
  platform::Ref<platform::Label> lbCount;

  // The count in decimal.
  void SetCount(int count);
  void SetText(std::string text);

 protected:
  void Awake() override;
};
