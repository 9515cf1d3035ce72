#include "worldmap/PUIPopupAppClose.h"

#include "platform/Engine.h"
#include "worldmap/PWorldMapManager.h"

PUIPopupAppClose::PUIPopupAppClose() : PUIPopup("OnNo") {
  RegisterMessage("OnYes", [this] { OnYes(); });
}

void PUIPopupAppClose::OnYes() {
  PWorldMapManager::Inst().PetWorldSnapshot();
  platform::Engine::Current().Quit();
}
