#include "worldmap/PUIPopupAppClose.h"

#include "data/PStorage.h"
#include "platform/Engine.h"
#include "worldmap/PUIPopupFBShared.h"
#include "worldmap/PWorldMapManager.h"

PUIPopupAppClose::PUIPopupAppClose() : PUIPopup("OnNo") {
  RegisterMessage("OnYes", [this] { OnYes(); });
}

void PUIPopupAppClose::OnYes() {
  PWorldMapManager::Inst().PetWorldSnapshot();
  platform::Engine::Current().Quit();
  // The quit steps of the scene's managers may have written after the save cycle's own: what they
  // wrote reaches the device too before the game ends.
  PStorage::Inst().SaveToDevice();
}

void PUIPopupAppClose::OnShareResult(const GFaceBookManager::Result& result) {
  PUIPopupFBShared::ShowFor(result);
}
