#pragma once

#include <string>

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// The notice after the first clear of a tutorial stage: the next stage waits on the map.
class PUIPopupLockLevelNotif : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupLockLevelNotif() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Label> lbPopMsg;

  void Show(const std::string& strMsg);
  // Hides the notice and goes back to the map.
  void OnClose();

 protected:
  void OnBackKey() override { OnClose(); }
};
