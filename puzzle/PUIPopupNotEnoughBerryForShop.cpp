/*
 * Fills and shows the berry shortage notice. The static Open fetches the popup from the registry,
 * sets its texts before showing it, and only logs an error where there is none.
 */
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"

#include <cstdlib>
#include <string>

#include "framework/GText.h"
#include "platform/DebugLog.h"
#include "puzzle/PUIManager.h"

void PUIPopupNotEnoughBerryForShop::Init(int nBerry, int nNeedBerry) {
  if (lbBerry) {
    lbBerry->SetText(GText::LocalText("BerryShop_mine", {std::to_string(nBerry)}));
  }
  if (lbNeedBerry) {
    // A shortfall of 20 or -20 reads 20 either way, as callers subtract in both orders.
    lbNeedBerry->SetText(
        GText::LocalText("BerryShop_notenough", {std::to_string(std::abs(nNeedBerry))}));
  }
}

void PUIPopupNotEnoughBerryForShop::Open(int nBerry, int nNeedBerry) {
  PUIPopupNotEnoughBerryForShop* notice = PUIManager::Inst().uiPopupNotEnoughBerryForShop();
  if (notice == nullptr) {
    platform::DebugLog::Error("PUIPopupNotEnoughBerryForShop: no notice in this scene");
    return;
  }
  notice->Init(nBerry, nNeedBerry);
  notice->Show();
}
