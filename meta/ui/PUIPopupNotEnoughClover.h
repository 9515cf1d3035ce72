#pragma once

#include "framework/PUIPopup.h"

// The notice that the player's clovers do not pay for something; it tells no amounts. Its button
// and the back key close it.
class PUIPopupNotEnoughClover : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClick";

  PUIPopupNotEnoughClover() : PUIPopup(kEscapeFunc) {}

  void OnClick() { Hide(); }

  // Shows the notice.
  static void Open();
};
