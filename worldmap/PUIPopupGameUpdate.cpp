/*
 * Sends the player to the store and ends the game, or lets the closing callback carry on.
 */
#include "worldmap/PUIPopupGameUpdate.h"

#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

PUIPopupGameUpdate::PUIPopupGameUpdate() : PUIPopupCallback("OnClose") {
  RegisterMessage("OnGoUpdate", [this] { OnGoUpdate(); });
}

void PUIPopupGameUpdate::OnGoUpdate() {
  platform::Engine& engine = platform::Engine::Current();
  const std::string store = GameSettings().Text("store_url");
  // An empty setting skips only the store page: the game quits either way, so this button never
  // leads on to the map.
  if (store.empty()) {
    platform::DebugLog::Warning("update: no store_url is set; the game quits without a store page");
  } else {
    engine.services().urlOpener().Open(store);
  }
  engine.Quit();
}
