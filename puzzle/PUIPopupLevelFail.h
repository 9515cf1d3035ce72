#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// The fail popup: the level's score, back to the map or the level again from its start.
class PUIPopupLevelFail : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupLevelFail();

  platform::Ref<platform::Label> uiLabelScore;

  // Plays the fail sound and shows the popup with the level's score.
  void Show();
  void OnClose();
  void OnRestart();
  void Restart();

 protected:
  void OnBackKey() override { OnClose(); }
};
