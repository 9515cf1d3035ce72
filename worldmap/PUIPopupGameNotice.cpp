/*
 * Fills the version into the localized title on every enable, after the base class has done its
 * own enabling.
 */
#include "worldmap/PUIPopupGameNotice.h"

#include "framework/GText.h"
#include "platform/Engine.h"

void PUIPopupGameNotice::OnEnable() {
  PUIPopupPageNotice::OnEnable();
  if (updateTile) {
    updateTile->SetText(GText::LocalText(
        "GameNotice1_Title", {platform::Engine::Current().services().appVersion().Text()}));
  }
}
