/*
 * Turns a sign-in answer into either a log line or the connected notice; a failed or cancelled
 * sign-in returns early, so no notice appears and this popup stays as it was.
 */
#include "worldmap/PUIPopupFBNeedConnection.h"

#include "platform/DebugLog.h"
#include "worldmap/PWorldMapUIManager.h"

void PUIPopupFBNeedConnection::OnLoginResult(const GFaceBookManager::Result& result) {
  if (!result.IsSuccess()) {
    platform::DebugLog::Info(result.error ? "Social sign-in failed" : "Social sign-in cancelled");
    return;
  }
  if (PUIPopup* connected = PWorldMapUIManager::Inst().uiPopupFBConnected()) {
    connected->Show();
  }
}
