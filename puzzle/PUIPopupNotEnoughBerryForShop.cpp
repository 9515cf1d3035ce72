#include "puzzle/PUIPopupNotEnoughBerryForShop.h"

#include <cstdlib>
#include <string>

#include "framework/GText.h"

void PUIPopupNotEnoughBerryForShop::Init(int nBerry, int nNeedBerry) {
  if (lbBerry) {
    lbBerry->SetText(GText::LocalText("BerryShop_mine", {std::to_string(nBerry)}));
  }
  if (lbNeedBerry) {
    lbNeedBerry->SetText(
        GText::LocalText("BerryShop_notenough", {std::to_string(std::abs(nNeedBerry))}));
  }
}
