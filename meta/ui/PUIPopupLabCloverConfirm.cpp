/*
 * Puts the given product text into the localized clover question.
 */
#include "meta/ui/PUIPopupLabCloverConfirm.h"

#include "framework/GText.h"

void PUIPopupLabCloverConfirm::Init(const std::string& desc) {
  if (lbMsg) {
    lbMsg->SetText(GText::LocalText("PopLab_needclover", {desc}));
  }
}
