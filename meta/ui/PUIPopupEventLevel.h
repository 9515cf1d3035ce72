#pragma once

#include "framework/PUIPopup.h"

// The event-level popup of the map: the five strawberry stage buttons.
class PUIPopupEventLevel : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr const char* kButtonPath = "Stages/";

  PUIPopupEventLevel() : PUIPopup(kEscapeFunc) {}

  void OnClose() { Hide(); }
};
