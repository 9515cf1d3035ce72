#pragma once

#include "framework/PUIPopup.h"

// Tells the player that the mid-level gift went to the mail box.
class PUIPopupInGameRewards_confirm : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupInGameRewards_confirm();

  void OnClose();

 protected:
  void OnBackKey() override { OnClose(); }
};
