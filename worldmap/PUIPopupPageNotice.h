#pragma once

#include <string>

#include "framework/PUIPopup.h"

// A notice with buttons that open outside pages (the privacy policy, the terms of service, the
// fan page...): each button sends its message, which opens the page whose address is a setting.
class PUIPopupPageNotice : public PUIPopup {
 public:
  PUIPopupPageNotice() : PUIPopup("OnClose") {}

  void OnClose() { Hide(); }
  // The message a button sends to open the page of the setting.
  void AddLink(std::string message, std::string setting);
};
