#pragma once

#include "framework/PUIPopup.h"

// The notice that every regular stage is won. Shown in a level (the clear popup's next button
// after the last regular stage), its button leads back to the map; shown on the map, it closes.
class PUIPopupLevelMaxClear : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnConfirm";

  PUIPopupLevelMaxClear();

  // Set while the notice is shown inside a level.
  bool AllLevelClear = false;

  void OnConfirm();

 protected:
  void OnEnable() override;
  void OnBackKey() override { OnConfirm(); }
};
