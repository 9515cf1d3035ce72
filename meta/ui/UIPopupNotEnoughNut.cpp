/*
 * Writes the given chestnut count into the notice's localized text, if the label exists.
 */
#include "meta/ui/UIPopupNotEnoughNut.h"

#include <string>

#include "framework/GText.h"

void UIPopupNotEnoughNut::Init(int lackOfNut) {
  if (currentNutQty) {
    currentNutQty->SetText(
        GText::LocalText("Exchange_Desc_CurrentQty", {std::to_string(lackOfNut)}));
  }
}
