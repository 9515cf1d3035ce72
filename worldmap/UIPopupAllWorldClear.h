#pragma once

#include "framework/PUIPopup.h"

// The notice that every world of the map is cleared.
class UIPopupAllWorldClear : public PUIPopup {
 public:
  UIPopupAllWorldClear() : PUIPopup("OnClose") {}
};
