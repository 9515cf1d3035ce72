/*
 * Shows the clover notice if the map's popup manager returns one.
 */
#include "meta/ui/PUIPopupNotEnoughClover.h"

#include "worldmap/PWorldMapUIManager.h"

void PUIPopupNotEnoughClover::Open() {
  if (PUIPopup* notice = PWorldMapUIManager::Inst().uiPopupNotEnoughClover()) {
    notice->Show();
  }
}
