#pragma once

#include "platform/Component.h"

// The pause button of the level's HUD.
class PHudOption : public platform::Component {
 public:
  // Shows the pause popup.
  void OnClick();
};
