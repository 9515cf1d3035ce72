#pragma once

#include "framework/PUIPopup.h"

// The pause popup of a level: continue, restart the level in place, or go back to the map. Showing
// it pauses nothing.
class PUIPopupOption : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnContinue";

  PUIPopupOption();

  void OnContinue();
  void OnRestart();
  void OnGotoMap();

 protected:
  void OnBackKey() override { OnContinue(); }

 private:
  void Hide();
};
