#pragma once

#include <functional>

#include "framework/PUIPopup.h"

// The question before something is bought with berries. Yes runs the answer its caller set before
// showing it (the answer closes the question); no and the back key close it.
class PUIPurchaseConfirm : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnNo";

  PUIPurchaseConfirm();

  std::function<void()> cbYes;

  void OnYes();
  void OnNo() { Hide(); }
};
