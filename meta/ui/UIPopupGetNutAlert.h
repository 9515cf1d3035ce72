#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// The notice after chestnuts were exchanged: how many went for how many berries, which wait in the
// mail box. Its button and the back key close it.
class UIPopupGetNutAlert : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  UIPopupGetNutAlert() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Label> alertMsg;

  void Init(int nutQty, int berryQty);
};
