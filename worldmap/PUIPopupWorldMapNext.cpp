/*
 * Sells the next world for clovers and switches the map to it. The price comes from the current
 * world's row, both when the offer is shown and again when it is accepted. OnNext makes all its
 * checks before it takes clovers, then marks the world open and starts the switch.
 */
#include "worldmap/PUIPopupWorldMapNext.h"

#include <string>

#include "data/PCsvManager.h"
#include "data/PUserManager.h"
#include "platform/DebugLog.h"
#include "worldmap/PUIWorldMapLoading.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

PUIPopupWorldMapNext::PUIPopupWorldMapNext() : PUIPopup("OnClose") {
  RegisterMessage("OnNext", [this] { OnNext(); });
}

std::optional<int> PUIPopupWorldMapNext::WorldNeedStar() {
  const int current = PWorldMapManager::Inst().worldMapID();
  const PWorldBattle* row = PCsvManager::Inst().csvWorldBattle().Find(current);
  if (row == nullptr) {
    platform::DebugLog::Error("The world table has no row for world " + std::to_string(current));
    return std::nullopt;
  }
  return row->OpenStar.value();
}

void PUIPopupWorldMapNext::Offer() {
  // Without a price the offer is not shown at all.
  const std::optional<int> price = WorldNeedStar();
  if (!price) {
    return;
  }
  if (lbNeedStar) {
    lbNeedStar->SetNumber(*price);
  }
  Show();
}

void PUIPopupWorldMapNext::OnNext() {
  Hide();
  const std::optional<int> price = WorldNeedStar();
  if (!price) {
    return;
  }
  PUserManager& user = PUserManager::Inst();
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (user.Clover() < *price) {
    if (PUIPopup* notEnough = ui.uiPopupNotEnoughClover()) {
      notEnough->Show();
    }
    return;
  }
  PWorldMapManager& progress = PWorldMapManager::Inst();
  const int next = progress.worldMapID() + 1;
  // Tested before paying, so no clovers are spent on a world that does not exist: with 3 worlds,
  // buying from world 3 gives 4 and stops here.
  if (next > PWorldMapArea::WorldCount()) {
    platform::DebugLog::Error("No world follows world " + std::to_string(progress.worldMapID()));
    return;
  }
  // A balance equal to the price passes the check above and leaves 0; 45 clovers at a price of 30
  // leave 15.
  user.Clover(user.Clover() - *price);
  progress.SetWorldOpen(std::to_string(next), true);
  // The switch removes the cleared world before it places the next one.
  if (auto* loading =
          ui.PopupOf<PUIWorldMapLoading>(PWorldMapUIManager::E_POPUP::WorldMapLoading)) {
    loading->ChangeMap(next);
  }
}
