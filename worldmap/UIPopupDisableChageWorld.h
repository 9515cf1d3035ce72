#pragma once

#include <string>

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The notice that the player cannot go to the world asked for: it is the world already shown, or
// a world not open yet.
class UIPopupDisableChageWorld : public PUIPopup {
 public:
  UIPopupDisableChageWorld() : PUIPopup("OnClose") {}

  platform::Ref<platform::Label> popMsg;

  // Shows the notice with the text of the localisation key.
  void ShowMessage(std::string key) {
    if (popMsg) {
      popMsg->SetKey(std::move(key));
    }
    PUIPopup::Show();
  }
};
