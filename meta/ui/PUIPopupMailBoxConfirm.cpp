/*
 * Picks the message, shows the notice and reports its closing to the caller.
 */
#include "meta/ui/PUIPopupMailBoxConfirm.h"

PUIPopupMailBoxConfirm::PUIPopupMailBoxConfirm() : PUIPopup(kEscapeFunc) {}

void PUIPopupMailBoxConfirm::Init(bool isGetAll) {
  if (lbMsg) {
    lbMsg->SetKey(isGetAll ? "PopMail_confirm" : "PopMail_recieved");
  }
  Show();
}

void PUIPopupMailBoxConfirm::OnClose() {
  Hide();
  if (onConfirm) {
    // Running a copy keeps the function alive even if the callback replaces or clears onConfirm.
    const std::function<void()> confirmed = onConfirm;
    confirmed();
  }
}
