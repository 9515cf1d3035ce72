#pragma once

#include "framework/PUIBase.h"

// The stage map's help overlay: it shows once and removes itself when its fading ends.
class PUIWorldMapHelp : public PUIBase {
 public:
  // The end of its fading: the overlay goes.
  void OnTweenEndAnimation();
};
