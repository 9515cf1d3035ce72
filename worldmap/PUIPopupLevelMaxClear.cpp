/*
 * Remembers on enable whether the play scene is active, and on confirm uses that to decide between
 * merely closing and loading another scene.
 */
#include "worldmap/PUIPopupLevelMaxClear.h"

#include "data/PSceneAdmob.h"
#include "platform/Engine.h"
#include "puzzle/PScenePlay.h"

PUIPopupLevelMaxClear::PUIPopupLevelMaxClear() : PUIPopup(kEscapeFunc) {}

void PUIPopupLevelMaxClear::OnEnable() {
  PUIPopup::OnEnable();
  AllLevelClear = platform::Engine::Current().scenes().activeScene() == PScenePlay::kSceneName;
}

void PUIPopupLevelMaxClear::OnConfirm() {
  Hide();
  if (AllLevelClear) {
    // Cleared before the load, so a repeated confirm does not request the scene again.
    AllLevelClear = false;
    platform::Engine::Current().scenes().LoadScene(PSceneAdmob::kSceneName);
  }
}
