/*
 * Puts the product's text into the message of the constructor's key and forwards taps.
 */
#include "meta/ui/PUILabResult.h"

#include "framework/GText.h"

void PUILabResult::Init(const std::string& desc) {
  if (lbMsg) {
    lbMsg->SetText(GText::LocalText(m_strMsgKey, {desc}));
  }
}

void PUILabResult::OnAction() {
  if (cbAction) {
    cbAction();
  }
}
