/*
 * Shares the flag isShowNotificaion with the map's UI manager. ShowCount raises the badge only
 * while it is set, and a click clears it, so later ShowCount calls leave the badge alone.
 */
#include "worldmap/PHudGameNotice.h"

#include "platform/GameObject.h"

PHudGameNotice::PHudGameNotice() : PHudFeature(E_POPUP::GameNotice) {}

void PHudGameNotice::ShowCount() {
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (!ui.isShowNotificaion) {
    return;
  }
  if (PHudCount* badge = ui.noticeCount()) {
    badge->SetText(notiText);
    badge->gameObject().SetActive(true);
  }
}

void PHudGameNotice::OnClick() {
  PHudFeature::OnClick();
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (PHudCount* badge = ui.noticeCount()) {
    badge->gameObject().SetActive(false);
  }
  // This is cleared even when no badge exists.
  ui.isShowNotificaion = false;
}
