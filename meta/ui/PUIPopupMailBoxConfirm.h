#pragma once

#include <functional>

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The notice that mail was collected: one mail or all of them. Closing it runs onConfirm.
class PUIPopupMailBoxConfirm : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupMailBoxConfirm();

  platform::Ref<platform::Label> lbMsg;
  // Run when the notice closes; none: nothing.
  std::function<void()> onConfirm;

  // Sets the message for one mail or for all, and shows the notice.
  void Init(bool isGetAll);
  // Hides the notice, then runs onConfirm.
  void OnClose();

 protected:
  void OnBackKey() override { OnClose(); }
};
