/*
 * Shows a running production as a clock and a bar, and calls cbGetNow once an early finish is
 * confirmed. Init stores the item name and the total time, so it has to come before UpdateTime and
 * OnGetNow. Each redraw measures the seconds left against that stored total.
 */
#include "meta/ui/PUILabPending.h"

#include <cstdio>

#include "framework/GText.h"
#include "meta/ui/PUIPopupLabCloverConfirm.h"
#include "worldmap/PWorldMapUIManager.h"

std::string PUILabPending::TimeText(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

float PUILabPending::Done(int totalSec, int remainSec) {
  if (totalSec <= 0) {
    return 1;
  }
  // With 120 in total and 30 left this is 90 / 120 = 0.75; without the casts the integer division
  // would give 0.
  return static_cast<float>(totalSec - remainSec) / static_cast<float>(totalSec);
}

void PUILabPending::Init(const std::string& itemName, int totalTimeSec, int clover) {
  m_strItemName = itemName;
  m_nTotalSec = totalTimeSec;
  if (lbMsg) {
    lbMsg->SetText(GText::LocalText("LabPending", {itemName}));
  }
  if (lbGetNow) {
    lbGetNow->SetText(GText::Format("x{0}", {std::to_string(clover)}));
  }
  Draw(totalTimeSec);
}

void PUILabPending::UpdateTime(int remainSec) {
  Draw(remainSec);
}

void PUILabPending::Draw(int remainSec) {
  if (lbTime) {
    lbTime->SetText(TimeText(remainSec));
  }
  if (progress) {
    progress->SetValue(Done(m_nTotalSec, remainSec));
  }
}

void PUILabPending::OnGetNow() {
  auto* confirm = PWorldMapUIManager::Inst().PopupOf<PUIPopupLabCloverConfirm>(
      PWorldMapUIManager::E_POPUP::LabCloverConfirm);
  if (confirm == nullptr) {
    return;
  }
  confirm->cbYes = [view = platform::Ref<PUILabPending>(*this)] {
    // A yes that arrives after this view is gone does nothing.
    if (view) {
      view->OnConfirm();
    }
  };
  confirm->Init(m_strItemName);
  confirm->Show();
}

void PUILabPending::OnConfirm() {
  if (cbGetNow) {
    cbGetNow();
  }
}
