#pragma once

#include "framework/GFaceBookManager.h"
#include "framework/PUIPopup.h"

// Asks the player to sign in to the social network. A sign-in that went through (no error, not
// cancelled) shows the connected notice; cancel and the back key close it.
class PUIPopupFBNeedConnection : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnCancel";

  PUIPopupFBNeedConnection() : PUIPopup(kEscapeFunc) {}

  void OnLoginResult(const GFaceBookManager::Result& result);
};
