#pragma once

#include <functional>

#include "framework/PUIPopup.h"

// Asks whether the player pays berries to open a lock gate: yes runs the caller's callback, no
// hides the question.
class PUIPopupUnlockConfirm : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnNo";

  PUIPopupUnlockConfirm();

  // Run by the yes button; none: yes does nothing.
  std::function<void()> cbConfirm;

  void OnYes();
  void OnNo() { Hide(); }

 protected:
  void OnBackKey() override { OnNo(); }
};
