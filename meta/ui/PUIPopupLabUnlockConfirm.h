#pragma once

#include <functional>

#include "framework/PUIPopup.h"

// The laboratory's question before a closed node is opened for berries. Yes runs the answer its
// caller set (which closes it); no and the back key close it.
class PUIPopupLabUnlockConfirm : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnNo";

  PUIPopupLabUnlockConfirm();

  std::function<void()> cbYes;

  void OnYes();
  void OnNo() { Hide(); }
};
