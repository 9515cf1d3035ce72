/*
 * Shows the thanks notice after a successful share and credits the share when that notice is
 * dismissed, not when the answer arrives. A failed or cancelled share is only logged, so it never
 * leads to a count here.
 */
#include "worldmap/PUIPopupFBShared.h"

#include "meta/PQuestManager.h"
#include "platform/DebugLog.h"
#include "worldmap/PWorldMapUIManager.h"

void PUIPopupFBShared::ShowFor(const GFaceBookManager::Result& result) {
  if (!result.IsSuccess()) {
    platform::DebugLog::Info(result.error ? "Social share failed" : "Social share cancelled");
    return;
  }
  if (PUIPopup* shared = PWorldMapUIManager::Inst().uiPopupFBShared()) {
    shared->Show();
  }
}

void PUIPopupFBShared::OnBackKey() {
  PQuestManager::Inst().AddCount("Contents", "Share", 1);
  Hide();
}
