#pragma once

#include "framework/GFaceBookManager.h"
#include "framework/PUIPopup.h"

// Thanks the player for a share on the social network. Its OK, and the back key, count the share
// for the quests and close it.
class PUIPopupFBShared : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClickOk";

  PUIPopupFBShared() : PUIPopup(kEscapeFunc) {}

  // Shows the notice for a share that went through (no error, not cancelled); any other answer
  // shows nothing.
  static void ShowFor(const GFaceBookManager::Result& result);

 protected:
  void OnBackKey() override;
};
