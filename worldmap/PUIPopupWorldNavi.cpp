/*
 * Turns a pressed world button into a map switch, taking the world id from the button's name. The
 * current world and a closed world each lead to a message instead, chosen by its text key.
 */
#include "worldmap/PUIPopupWorldNavi.h"

#include <string>

#include "framework/GValueParse.h"
#include "worldmap/PUIWorldMapLoading.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/UIPopupDisableChageWorld.h"

namespace {

void ShowDisableChangeWorld(const char* key) {
  using E_POPUP = PWorldMapUIManager::E_POPUP;
  if (auto* notice = PWorldMapUIManager::Inst().PopupOf<UIPopupDisableChageWorld>(
          E_POPUP::DisableChageWorld)) {
    notice->ShowMessage(key);
  }
}

}  // namespace

int PUIPopupWorldNavi::WorldIDOf(std::string_view name) {
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) {
    return 0;
  }
  const std::string_view rest = name.substr(dash + 1);
  // "World-2-Button" gives the text "2". With no second dash find returns npos, and substr then
  // takes everything to the end.
  return GValueParse::IntParse(rest.substr(0, rest.find('-')));
}

void PUIPopupWorldNavi::OnClickWorldMap(platform::GameObject& go) {
  const int id = WorldIDOf(go.name());
  PWorldMapManager& progress = PWorldMapManager::Inst();
  // Tested before the open check, so the world the player is already in is not loaded again.
  if (id == progress.worldMapID()) {
    Hide();
    ShowDisableChangeWorld("nowInWorld");
  } else if (progress.GetWorldOpen(std::to_string(id))) {
    Hide();
    if (auto* loading = PWorldMapUIManager::Inst().PopupOf<PUIWorldMapLoading>(
            PWorldMapUIManager::E_POPUP::WorldMapLoading)) {
      loading->ChangeMap(id);
    }
  } else {
    // The navigator stays up here, so the player can pick another world; the other two cases hide
    // it.
    ShowDisableChangeWorld("disableChageWorld");
  }
}
