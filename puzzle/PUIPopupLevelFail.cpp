/*
 * Announces a lost level with sound and score and offers two ways out: loading the map scene, or
 * hiding the popup and resetting the play manager in place.
 */
#include "puzzle/PUIPopupLevelFail.h"

#include "data/PSceneAdmob.h"
#include "framework/GSoundManager.h"
#include "framework/GText.h"
#include "platform/Engine.h"
#include "puzzle/PPlayManager.h"

PUIPopupLevelFail::PUIPopupLevelFail() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnRestart", [this] { OnRestart(); });
}

void PUIPopupLevelFail::Show() {
  GSoundManager::Inst().Add("Sounds/Level Fail", false, nullptr, 0);
  // The score is read once, here, so it must still be the lost run's when Show is called.
  if (uiLabelScore) {
    uiLabelScore->SetText(GText::LocalText("PopLevel_failscore") +
                          GText::Grouped(PPlayManager::Inst().score()));
  }
  PUIPopup::Show();
}

void PUIPopupLevelFail::OnClose() {
  platform::Engine::Current().scenes().LoadScene(PSceneAdmob::kSceneName);
}

void PUIPopupLevelFail::OnRestart() {
  Restart();
}

void PUIPopupLevelFail::Restart() {
  Hide();
  PPlayManager::Inst().Reset();
}
