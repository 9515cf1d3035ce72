#pragma once

#include "framework/PUIPopupBase.h"

// Tells the player that the mid-level gift went to the mail box.
class PUIPopupInGameRewards_confirm : public PUIPopupBase {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupInGameRewards_confirm();

  void OnClose();
};
