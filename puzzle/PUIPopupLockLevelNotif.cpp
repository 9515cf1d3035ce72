/*
 * Puts the given message on the label and shows the notice; closing it, also by the back key,
 * loads the map scene.
 */
#include "puzzle/PUIPopupLockLevelNotif.h"

#include "data/PSceneAdmob.h"
#include "platform/Engine.h"

void PUIPopupLockLevelNotif::Show(const std::string& strMsg) {
  if (lbPopMsg) {
    lbPopMsg->SetText(strMsg);
  }
  PUIPopup::Show();
}

void PUIPopupLockLevelNotif::OnClose() {
  Hide();
  platform::Engine::Current().scenes().LoadScene(PSceneAdmob::kSceneName);
}
