#pragma once

#include "framework/PUIPopupBase.h"

// The pause popup of a level: continue, restart the level in place, or go back to the map. Showing
// it pauses nothing.
class PUIPopupOption : public PUIPopupBase {
 public:
  static constexpr const char* kEscapeFunc = "OnContinue";

  PUIPopupOption();

  void OnContinue();
  void OnRestart();
  void OnGotoMap();

 private:
  void Hide();
};
