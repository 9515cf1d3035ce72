/*
 * Fills the notice's label with the localized exchange text, chestnuts first and berries second.
 */
#include "meta/ui/UIPopupGetNutAlert.h"

#include <string>

#include "framework/GText.h"

void UIPopupGetNutAlert::Init(int nutQty, int berryQty) {
  if (alertMsg) {
    alertMsg->SetText(
        GText::LocalText("ExchangeMsg", {std::to_string(nutQty), std::to_string(berryQty)}));
  }
}
